/*
 * Plays stretches of the raid, from its download to victory, defeat or leaving, and checks the
 * gauge, the cart, the skills and the screen on the way. Input goes through the pilot as taps and
 * holds, while gauge, hit points and deaths are often set directly, so that a test begins right at
 * its case. Several time limits are checked from both sides, shortly before and shortly after.
 */
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/ui/UIRoot.h"
#include "raid/hud/SetPopUpPositionControl.h"
#include "tests/game/raid/RaidTest.h"

using testing::ElementsAre;

namespace {

using RaidEntryTest = GameTest;

// Built on GameTest itself, since RaidTest waits for the raid during set-up and here it must not
// come yet.
TEST_F(RaidEntryTest, AFailedDownloadHoldsTheRaidBackUntilItIsTriedAgain)
{
    // A plain file stands where a folder is needed, so the download cannot be stored.
    const Files::Path obstacle = folder.Path() / "data/files/android";
    Files::MakeFolder(obstacle.parent_path());
    Files::Write(obstacle, "");
    Launch({.scene = "BossRaid"});
    Do("until UpdatePopUpView.confirmBtn \n seconds 0.5");
    EXPECT_EQ(BossRaidScene::Instance(), nullptr);
    Files::Remove(obstacle);
    Do("tap UpdatePopUpView.confirmBtn \n until BossRaidScene \n until gone RaidEntry");
}

TEST_F(RaidTest, HoldingFillsTheGaugeEverySecondUpToItsMaximum)
{
    GauageSystem& gauge = Raid().m_GauageSystem;
    gauge.UsePointGauge = false;
    gauge.m_TouchHoldSec = 1;
    Gauge() = 0;

    // Held for 1.8 seconds in all, but not for a full second at a stretch.
    Do("press DungeonKeyListener \n seconds 0.9 \n release \n press DungeonKeyListener \n seconds 0.9");
    EXPECT_EQ(Gauge(), 0) << "a new press starts over";
    EXPECT_EQ(pilot->Text("RaidGaugePopupHeroItemControl.m_GuageLabel"), "");
    EXPECT_EQ(pilot->Text("RaidGaugePopupCartItemControl.m_GuageLabel"), "0");
    // 1.1 seconds without a break pay once, 10 points. Two more seconds make 30, and the last ten
    // would lead to 130 without the maximum.
    pilot->Seconds(0.2);
    EXPECT_EQ(Gauge(), 10);
    pilot->Seconds(2);
    EXPECT_EQ(pilot->Text("RaidGaugePopupHeroItemControl.m_GuageLabel"), "30");
    pilot->Seconds(10);
    EXPECT_EQ(Gauge(), gauge.m_FeverGuageMax);
}

TEST_F(RaidTest, TheCartLoopsAndEachStopPays)
{
    Raid().m_GauageSystem.UseCurrentGauge = false;
    Gauge() = 0;
    pilot->Press("DungeonKeyListener");
    // The index is 0 before the ride as well, so the cart must be seen leaving before a return to
    // 0 can mean a full lap.
    pilot->Until([] { return TheCart().m_WayIndex > 0; }, "the first stop");
    pilot->Until([] { return TheCart().m_WayIndex == 0; }, "the start again");
    EXPECT_EQ(Gauge(), 6 * Raid().m_GauageSystem.m_FeverPointGuageAmount);
}

TEST_F(RaidTest, TheCartsSkillSpeedsItUpWithWindForItsTime)
{
    const SkillCart skill = Raid().m_SkillCart;
    const float speed = TheCart().m_MoveSpeed;
    Gauge() = skill.FeverPoint - 1;
    pilot->Tap(CartSlot);
    EXPECT_EQ(Gauge(), skill.FeverPoint - 1);
    EXPECT_EQ(TheCart().m_MoveSpeed, speed);

    // Repeated because a speed that is not put back exactly would add up over several uses.
    for (int use = 0; use < 3; ++use) {
        Gauge() = skill.FeverPoint;
        pilot->Tap(CartSlot);
        pilot->Seconds(skill.SkillTime - 0.2);
        EXPECT_EQ(Gauge(), 0);
        EXPECT_EQ(TheCart().m_MoveSpeed, skill.FeverSpeed);
        EXPECT_EQ(Shown("wind"), 1);
        EXPECT_FALSE(pilot->Get(CartSlot)["enabled"].AsBool());
        // The slot opening again marks the end of the skill, and by then speed and wind must be
        // back as they were.
        pilot->Until(CartSlot);
        EXPECT_EQ(TheCart().m_MoveSpeed, speed);
        EXPECT_EQ(Shown("wind"), 0);
    }
}

TEST_F(RaidTest, AHerosSlotPaysAndLocksUnlessHeIsDead)
{
    auto& slot = *World::FindComponent<RaidGaugePopupHeroItemControl>();
    Gauge() = 100;
    pilot->Tap(WarriorSlot);
    EXPECT_EQ(Gauge(), 100 - Raid().m_SkillWarrior.FeverPoint);
    slot.SetLock(false);
    EXPECT_FALSE(slot.m_Button->IsEnabled()) << "a running lock holds";
    pilot->Until(WarriorSlot);
    EXPECT_EQ(Boss().m_Hp, Boss().m_HpMax);

    // The second number decides: the lock ends after 4 seconds, not after 10.
    slot.StartLock(10, 4);
    pilot->Seconds(3.9);
    EXPECT_TRUE(slot.m_IsLocking);
    pilot->Seconds(0.2);
    EXPECT_FALSE(slot.m_IsLocking);

    // A dead hero's slot takes no payment, and a lock that runs out does not open it again.
    slot.m_Hero->m_IsDead = true;
    Gauge() = 100;
    pilot->Tap(WarriorSlot);
    EXPECT_EQ(Gauge(), 100);
    slot.StartLock(1, 0);
    pilot->Seconds(2);
    EXPECT_FALSE(slot.m_Button->IsEnabled());
}

TEST_F(RaidTest, TheArrowComesFromTheArchersSideAndNeverOvershoots)
{
    for (const float side : {1.0F, -1.0F}) {
        // The archer stands at x 17 and then at 7, so the arrow has to come from each side once.
        Heroes()[2]->GetObject().SetPosition(Vec2(12 + 5 * side, 3));
        Gauge() = 100;
        pilot->Until(ArcherSlot);
        pilot->Tap(ArcherSlot);
        const Object& arrow = pilot::Target::Require("ArrowControl").GetObject();
        const Vec3 chin = Boss().GetBoneTransform("chin")->Position();
        EXPECT_NEAR(arrow.Position().x, chin.x + 15 * side, 0.3);
        EXPECT_EQ(arrow.LocalScale().x, side);
        // The hit shows 1.1 units before the chin on the archer's side; an arrow that flew past
        // would leave it elsewhere.
        pilot->UntilGone("ArrowControl");
        EXPECT_NEAR(World::Find("arrowEffect")->Position().x, chin.x + 1.1 * side, 0.1);
    }
    EXPECT_EQ(pilot->Text("BossHpBarControl.m_GuageLabel"), "900/1000");

    // Steps of two units, on a way of nine.
    Raid().m_SkillArcher.SkillTime = 0.1F;
    Shoot();
    EXPECT_EQ(Boss().m_Hp, 850);
}

TEST_F(RaidTest, AWinStopsTheCartAndWritesTheRecordAfterItsTime)
{
    const Files::Path record = options.data / "RAID_WORLD_MAP";
    // Leaves 20, so the next 30 kill and the hit points stop at 0. The blow after that meets a
    // dead boss and shows no number.
    Strike(980);
    pilot->Press("DungeonKeyListener");
    Strike(30);
    Strike(30);
    EXPECT_EQ(pilot->Text("BossHpBarControl.m_GuageLabel"), "0/1000");
    EXPECT_EQ(std::ranges::count(pilot->Labels(), "-30"), 1);
    const Vec3 place = TheCart().GetObject().Position();
    EXPECT_TRUE(CartPlays("success"));
    EXPECT_TRUE(BossPlays("death"));

    // The record is written between 3.4 and 3.6 seconds after the win, not along with it.
    pilot->Seconds(3.4);
    EXPECT_FALSE(Files::Exists(record));
    pilot->Seconds(0.2);
    EXPECT_EQ(Files::Read(record), "\xEF\xBB\xBF{\"Stages\":[]}\n");
    EXPECT_EQ(TheCart().GetObject().Position(), place);
}

TEST_F(RaidTest, ItIsLostWhenNoHeroLives)
{
    pilot->Press("DungeonKeyListener");
    for (const Ref<Hero>& hero : Heroes())
        hero->m_IsDead = true;
    pilot->Until([] { return CartPlays("fail"); }, "the loss", 5);
    const Vec3 place = TheCart().GetObject().Position();
    // These hit points call for a later step than Single, so Single still being current at the end
    // proves that no new attack was chosen.
    Boss().m_Hp = 800;
    Do("release \n tap DungeonKeyListener \n seconds 5");
    EXPECT_EQ(TheCart().GetObject().Position(), place);
    EXPECT_FALSE(TheCart().m_KeepMoving);
    EXPECT_EQ(Boss().GetCurAttackRangeInfo()->m_AttackType, BossMonster::AttackType::Single) << "the loop has ended";
}

TEST_F(RaidTest, ItIsLostWhenTheCartDies)
{
    Do("press DungeonKeyListener \n seconds 0.5");
    TheCart().SetDamage(TheCart().m_nHp, RaidHpControl::Size::Big);
    const Vec3 place = TheCart().GetObject().Position();
    EXPECT_TRUE(CartPlays("death"));
    // A win would have written its record by this time, so a missing file means that none is
    // coming.
    pilot->Seconds(5);
    EXPECT_EQ(TheCart().GetObject().Position(), place);
    EXPECT_THAT(pilot->Popups(), ElementsAre("InGameUIControl"));
    EXPECT_FALSE(Files::Exists(options.data / "RAID_WORLD_MAP"));
}

TEST_F(RaidTest, ItPausesAndIsLeftForTheTitle)
{
    Do("back \n until PausePopUpControl.exitButton");
    EXPECT_EQ(Time::Scale(), 0);
    Do("seconds 0.5 \n tap PausePopUpControl.exitButton \n until TitleView.startBtn");
    EXPECT_EQ(BossRaidScene::Instance(), nullptr);
    // The hero list belongs to a manager that can be reached without the scene, so leaving has to
    // empty it.
    EXPECT_TRUE(Heroes().empty());
}

TEST_F(RaidTest, AnEffectCallsBackOnceUnlessItIsGivenBackFirst)
{
    // The callbacks add 1 and 10, so the sum tells which ran and how often: 11 would mean that the
    // released aurora still called back.
    int calls = 0;
    Raid().GetSkillShield()->DelayHide(1, [&] { ++calls; });
    AuroraEffectControl& aurora = *Raid().GetSkillAurora();
    aurora.SetSkillMessage(HeroClassType::Archer);
    aurora.DelayHide(1, [&] { calls += 10; });
    pilot->Seconds(0.9);
    EXPECT_EQ(calls, 0);
    // Given back before its second is over, the same aurora comes out again, and the old countdown
    // must not reach its new user.
    Raid().ReleaseSkillAurora(aurora);
    EXPECT_EQ(Raid().GetSkillAurora(), &aurora);
    pilot->Seconds(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Raid().GetEffectObject(EffectNumber::Effect_13), nullptr);
}

TEST_F(RaidTest, APopupKeepsBesideItsTarget)
{
    Object& popup = Object::Create("popup", &UIRoot::Instance().GetObject());
    Object& target = Object::Create("target");
    popup.Add<SetPopUpPositionControl>().SetTarget(target);
    // The odd thousandths must vanish: the popup lands on whole interface units.
    target.SetPosition(Vec2(12.001F, 5.501F));
    pilot->Frames();
    EXPECT_EQ(popup.LocalPosition(), Vec3(156, 101, 0));
}

} // namespace
