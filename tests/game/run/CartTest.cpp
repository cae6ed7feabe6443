// The cart on its track, and what it touches there.

#include "engine/animation/BoneAnimation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Slider.h"
#include "foundation/resources/MVResource.h"
#include "run/heroes/HeroObjectManager.h"
#include "run/hud/InGameUIControl.h"
#include "run/hud/IngameParticleScript.h"
#include "run/monsters/MonsterMove.h"
#include "run/stage/StageManager.h"
#include "tests/game/run/RunTest.h"

using testing::Contains;
using testing::Not;

namespace {

// The artifact tests take their expected values from the figure the server sent, so they hold for
// other figures too. A standing monster on the way supplies the hit where one is needed.
class CartTest : public RunTest {
protected:
    // Rides with that artifact equipped at its highest level, and answers the figure that the server has sent for it.
    float RideWithArtifact(int number, const StageInfoData& stage)
    {
        // Doubled braces come out as single ones; only {0} is filled in, with 30002 for artifact
        // 2.
        StartInTown(Format(R"({{"clearedDungeons": 1, "artifactLevel": 99, "openSlots": 1, "equipped": [{0}]}})",
                           30000 + number));
        Ride(stage);
        return static_cast<float>(DungeonController::gameData().equippedArtifactGroup.at(0).figure);
    }

    static StageInfoData Guarded(int attack)
    {
        StageInfoData stage = Straight();
        stage.Monsters = {Standing({3, 4}, attack)};
        return stage;
    }

    // A shield switches off the collider that monsters touch, so its state is read from there.
    static bool IsInvincible() { return !TheCart().GetObject().Find("MonsterCollider")->IsActive(); }
};

TEST_F(CartTest, StopsAtAStopUnlessThePointerIsHeld)
{
    StartInTown();
    Ride(Track({{{1, 1}, "StartPoint"},
                {{4, 1}, "WayPoint"},
                {{4, 3}, "StopPoint"},
                {{2, 3}, "StopPoint"},
                {{2, 5}, "StopPoint"},
                {{9, 5}, "EndPoint"}}));
    // The ring marks the next stop and passes over the way point at (4, 1).
    const Object& ring = *World::Find("Effect_objUi01");
    EXPECT_EQ(Vec2(ring.Position()), Vec2(4, 3));

    pilot->Press("DungeonKeyListener");
    pilot->Release();
    EXPECT_GT(CartPlace().x, 1) << "within two frames";
    UntilStanding();
    pilot->Seconds(1);
    EXPECT_EQ(CartPlace(), Vec2(4, 3));
    EXPECT_EQ(Vec2(ring.Position()), Vec2(2, 3));
    EXPECT_FALSE(TheCart().m_IsLookAtRight) << "it has turned to the leg ahead";

    pilot->Press("DungeonKeyListener");
    // Index 3 is the stop at (2, 3). Letting go only now means that the hold has carried the cart
    // through it, so it stands at (2, 5).
    pilot->Until([] { return TheCart().m_WayIndex == 3; }, "the second stop");
    pilot->Release();
    UntilStanding();
    EXPECT_EQ(CartPlace(), Vec2(2, 5));
}

TEST_F(CartTest, KeepsItsPaceOnASlantedLegAtAnyFrameRate)
{
    StartInTown();
    for (const int rate : {20, 45, 144}) {
        SCOPED_TRACE(rate);
        pilot->SetFrameRate(rate);
        // The leg is about 14.8 units long. Two seconds' ride has to fit in it, or the cart would
        // stand at the end too early.
        Ride(Track({{{1, 1}, "StartPoint"}, {{14, 8}, "EndPoint"}}));
        pilot->Tap("DungeonKeyListener");
        const Vec2 before = CartPlace();
        // Two seconds at each rate: 40, 90 or 288 frames, counted from after the tap.
        pilot->Frames(2 * rate);
        EXPECT_NEAR(glm::distance(before, CartPlace()), 2 * TheCart().m_MoveSpeed, 0.01);
    }
}

TEST_F(CartTest, TheCameraFollowsPageByPageToTheHero)
{
    StartInTown();
    StageInfoData stage = Track({{{4, 1}, "StartPoint"},
                                 {{4, 9}, "StopPoint"},
                                 {{4, 10}, "StopPoint"},
                                 {{4, 21}, "StopPoint"},
                                 {{9, 21}, "EndPoint"}});
    stage.HeroWayPoints = {{{{"HeroPoint", 5, 20}, "HeroPoint"}}};
    Ride(stage);
    const Hero& hero = *HeroObjectManager::Instance().GetCurStageHeroes().at(0);
    EXPECT_EQ(hero.GetObject().Name(), "Warrior_1");
    const Object& cartMarker = pilot::Target::Require("HeroNavigationControl.m_Cart").GetObject();

    // Pages are 9 units high, so their middles are at 4.5, 13.5 and 22.5. The stop at y 9 still
    // belongs to the first page, the one at 10 to the second.
    for (const float height : {4.5F, 13.5F, 22.5F}) {
        EXPECT_FALSE(hero.m_IsVisited);
        pilot->Tap("DungeonKeyListener");
        UntilStanding();
        pilot->Seconds(1.4);
        EXPECT_EQ(Camera::Main()->GetObject().Position().y, height);
    }
    EXPECT_TRUE(hero.m_IsVisited);
    EXPECT_EQ(cartMarker.LocalPosition().x, 42) << "the middle of the third page";
}

TEST_F(CartTest, AHitHurtsOnceUntilTheNextPointAndANearMissOnlyStartles)
{
    StartInTown();
    StageInfoData stage = Straight();
    // Two monsters stand right on the track before the first stop, the third 0.8 above it, near
    // enough to startle but not to touch.
    stage.Monsters = {Standing({2.5F, 4}, 30), Standing({3.5F, 4}, 30), Standing({8, 4.8F}, 30)};
    Ride(stage);
    Cart& cart = TheCart();
    BoneAnimation& model = *cart.GetObject().GetInChildren<BoneAnimation>();
    // The handler stays with the mixer after this function has returned, so it shares ownership of
    // its counter and its clip. Clips are compared by address, which needs loading the same name
    // to give the same object.
    const auto crashes = std::make_shared<int>();
    Mixer::Instance().onPlay.Add([crashes, crash = MVResource::LoadSound("Sound/Effect/EF_ChaCrash02")](
                                     const AudioClip& clip) { *crashes += &clip == crash.get(); });

    pilot->Tap("DungeonKeyListener");
    pilot->Until([&] { return cart.m_nHp < cart.m_HpMax; }, "the hit");
    pilot->Frames(2);
    EXPECT_THAT(pilot->Labels(), Contains("-30"));
    EXPECT_EQ(model.Tint(), (Color{1, 0, 0}));
    EXPECT_FLOAT_EQ(cart.m_MoveSpeed, cart.m_nOriginSpeed * 0.8F);
    EXPECT_NE(World::Find("CameraRoot")->Position(), Vec3(0));

    UntilStanding();
    // The second monster has been passed as well, yet only 30 of 100 are gone, which is 0.7 on the
    // bar.
    pilot->Seconds(1.2);
    EXPECT_FLOAT_EQ(pilot::Target::Require("HpBar.m_FilledSprite").GetObject().Get<Slider>()->Value(), 0.7F);
    EXPECT_EQ(cart.m_MoveSpeed, cart.m_nOriginSpeed);
    EXPECT_EQ(model.Tint(), Color{});
    EXPECT_THAT(pilot->Labels(), Not(Contains("-30")));

    // The startled look is a change of the eye sprite, so the calm one is kept for comparison.
    const SpriteFrame* calm = model.BoneSprite("eye");
    pilot->Tap("DungeonKeyListener");
    pilot->Until([] { return CartPlace().x > 8; }, "the third monster");
    EXPECT_NE(model.BoneSprite("eye"), calm);
    EXPECT_EQ(cart.m_nHp, cart.m_HpMax - 30);
    EXPECT_EQ(*crashes, 1);
}

TEST_F(CartTest, AHerosSymbolAndRealTimeParticlesGoOnDuringAPause)
{
    StartInTown();
    StageInfoData stage = Straight();
    stage.HeroWayPoints = {{{{"HeroPoint", 14, 5}, "HeroPoint"}}};
    Ride(stage);
    Hero& hero = *HeroObjectManager::Instance().GetCurStageHeroes().at(0);
    pilot->Back();

    hero.m_State = Hero::SymbolState::Success;
    hero.PlayStateAnim();
    auto& sparks = *MVResource::Instantiate(nullptr, "Prefab/ScenePrefab/InDungeon/IGEffectInvincibleLoopBlue")
                        ->GetInChildren<ParticleSystem>();
    pilot->Seconds(1.9);
    EXPECT_TRUE(hero.m_IconRender->IsEnabled());
    EXPECT_EQ(sparks.ParticleCount(), 0U);
    // With this component the same particles run in spite of the pause; 1.9 seconds without it
    // brought none.
    sparks.GetObject().Add<IngameParticleScript>();
    pilot->Seconds(0.5);
    EXPECT_FALSE(hero.m_IconRender->IsEnabled());
    EXPECT_GT(sparks.ParticleCount(), 0U);
}

TEST_F(CartTest, TheRunScreenShowsFortyNumbersAtMost)
{
    StartInTown();
    Ride(Straight());
    // Five more than can be shown. The surplus is dropped, and there is room again once the first
    // have gone.
    for (int i = 0; i < 45; ++i)
        TheCart().ShowDamageFont(7);
    EXPECT_EQ(std::ranges::count(pilot->Labels(), "7"), 40);
    pilot->Seconds(1.2);
    TheCart().ShowDamageFont(7);
    EXPECT_EQ(std::ranges::count(pilot->Labels(), "7"), 1);
}

TEST_F(CartTest, EachKindOfRunTakesItsOwnSetOfArtifacts)
{
    StartInTown();
    Ride(Straight());
    Cart& cart = TheCart();
    const std::vector<IngameArtifactNetData> equipped{
        {0, 30002, 10}, {1, 30008, 50}, {2, 30002, 30}, {3, 30001, 15}, {4, 30003, 5}};

    cart.SetCartInfo({.hp = 150, .speed = 5, .equippedArtifactGroup = equipped});
    // The figure of 30 takes 7 down to 4.9, counted as 5; the 10 ahead of it would give 6.3. The
    // 15 of 30001 adds nothing here, though it is on the list.
    EXPECT_EQ(cart.Function2(7), 5);
    EXPECT_EQ(cart.Function1(), 0);

    cart.SetTombCartInfo({.hp = 150, .speed = 5, .equippedArtifactGroup = equipped});
    // 15 percent of 150 is 22.5, and the fraction is dropped.
    EXPECT_EQ(cart.Function1(), 22);
    // Gains on a speed of 5 are rounded to one decimal, ties to the even digit: 0.25 gives 0.2 and
    // 0.75 gives 0.8. 0.35 has no exact binary form and comes out as 0.3.
    for (const auto& [percent, gain] : {std::pair{5.0F, 0.2F}, {15.0F, 0.8F}, {7.0F, 0.3F}}) {
        // Set again for each case, so that the gain is reckoned from 5 and not from an earlier
        // result.
        cart.m_nOriginSpeed = 5;
        cart.m_function3 = percent;
        EXPECT_EQ(cart.Function3(), gain) << percent;
    }
}

TEST_F(CartTest, AnArtifactAddsHitPoints)
{
    const int gain = static_cast<int>(RideWithArtifact(1, Straight())); // percent of a hundred
    pilot->Seconds(0.3);
    EXPECT_EQ(TheCart().m_nHp, 100 + gain);
    EXPECT_THAT(pilot->Labels(), Contains(Format("+{0}", gain)));
    pilot->Seconds(3);
    pilot->UntilGone("EFFont");
}

TEST_F(CartTest, AnArtifactCutsDamage)
{
    // A hit of 100 cut by p percent costs 100 - p, so of 100 points exactly p are left.
    const float percent = RideWithArtifact(2, Guarded(100));
    pilot->Tap("DungeonKeyListener");
    UntilStanding();
    EXPECT_EQ(TheCart().m_nHp, percent);
}

TEST_F(CartTest, AnArtifactAddsSpeed)
{
    const float percent = RideWithArtifact(3, Straight());
    pilot->Seconds(0.3);
    // The gain is rounded to a tenth, so the speed may be 0.05 off the exact product, plus a
    // little float error.
    EXPECT_NEAR(TheCart().m_MoveSpeed, DungeonController::gameData().speed * (1 + percent / 100), 0.051);
    EXPECT_THAT(pilot->Text("EFFont.m_Label"), testing::MatchesRegex("\\+[0-9](\\.[0-9])?"));
}

TEST_F(CartTest, AnArtifactRevivesTheCartWhichGoesOnToTheSamePoint)
{
    const float chance = RideWithArtifact(4, Guarded(1000));
    // Checks the figure that arrived and puts 99 in its place, so that the revival hardly depends
    // on chance.
    EXPECT_EQ(std::exchange(TheCart().m_function4, 99), chance);
    pilot->Tap("DungeonKeyListener");
    // While it revives, the cart ignores a tap and stays where it fell. Afterwards it finishes the
    // leg it was on, with one hit point.
    pilot->Until([] { return TheCart().m_bReviveMode; }, "the revival");
    const Vec2 place = CartPlace();
    Do("tap DungeonKeyListener \n seconds 1.3");
    EXPECT_EQ(CartPlace(), place);
    UntilStanding();
    EXPECT_EQ(CartPlace(), Vec2(5, 4));
    EXPECT_EQ(TheCart().m_nHp, 1);
}

TEST_F(CartTest, AnArtifactNowAndThenShieldsTheCartAfterAHit)
{
    StageInfoData stage = Straight();
    // The monster passes back and forth over the waiting cart and takes nothing from it, so it can
    // hit as often as the chance needs.
    stage.Monsters = {Standing({1, 2}, 0)};
    stage.Monsters[0].moveelementarray = {{0, 4, 8, "null"}, {0, 0, 8, "0"}};
    const float seconds = RideWithArtifact(5, stage);
    pilot->Until(IsInvincible, "the shield");
    pilot->Seconds(seconds - 0.1);
    EXPECT_TRUE(IsInvincible());
    // The collider is off because of the shield, not because of the blinking after a hit.
    EXPECT_FALSE(TheCart().m_bBlinkMode);
    pilot->Seconds(0.2);
    EXPECT_FALSE(IsInvincible());
}

TEST_F(CartTest, AnArtifactShieldsTheCartAtTheStart)
{
    // The shield outlasts the way to the monster at x 3, so the hit points must still be full at
    // the end.
    const float seconds = RideWithArtifact(6, Guarded(50));
    pilot->Tap("DungeonKeyListener");
    pilot->Seconds(seconds);
    EXPECT_TRUE(IsInvincible());
    pilot->Seconds(0.3);
    EXPECT_FALSE(IsInvincible());
    EXPECT_EQ(TheCart().m_nHp, TheCart().m_HpMax);
}

TEST_F(CartTest, AnArtifactEvadesHits)
{
    const float chance = RideWithArtifact(7, Guarded(50));
    // As with the revival, 99 makes a miss nearly certain.
    EXPECT_EQ(std::exchange(TheCart().m_function7, 99), chance);
    Do("tap DungeonKeyListener \n until EFFont \n expect EFFont.m_Label MISS");
    EXPECT_FALSE(TheCart().m_bBlinkMode);
    UntilStanding();
    EXPECT_EQ(TheCart().m_nHp, TheCart().m_HpMax);
}

TEST_F(CartTest, SkillsLastTheirTime)
{
    using namespace MV::Skill;
    StartInTown();
    Ride(Guarded(50));
    Cart& cart = TheCart();
    auto speedUp = std::make_unique<SkillSpeedUp>();
    // Set up before it is handed over, because the move leaves the local pointer empty.
    speedUp->Init(cart, 1, 6);
    cart.PushSkill(std::move(speedUp));
    auto freeze = std::make_unique<SkillFreeze>();
    freeze->Init(StageManager::monsterObjList(), 1);
    cart.PushSkill(std::move(freeze));

    // At 0.8 seconds the cart already stands at the stop; at 1.1 both skills, given a time of 1,
    // must be over.
    Do("tap DungeonKeyListener \n seconds 0.8");
    EXPECT_EQ(CartPlace(), Vec2(5, 4));
    EXPECT_EQ(cart.m_nHp, cart.m_HpMax) << "a frozen monster is harmless";
    pilot->Seconds(0.3);
    EXPECT_EQ(cart.m_MoveSpeed, cart.m_nOriginSpeed);
    EXPECT_FALSE(MonsterAt(0).m_IsFreeze);
}

TEST_F(CartTest, ShuttlesOrCyclesOnARaidsTrack)
{
    StartInTown();
    // The ends differ after x 5: one sends the cart back through 3 to 1, the other leads it
    // straight to 1 and on again.
    const std::pair<const char*, std::vector<float>> cases[]{{"EndReversePoint", {3, 5, 3, 1, 3}},
                                                             {"EndCyclePoint", {3, 5, 1, 3, 5}}};
    for (const auto& [end, stops] : cases) {
        Ride(Track({{{1, 4}, "StartPoint"}, {{3, 4}, "StopPoint"}, {{5, 4}, end}}));
        // The raid is made on the track that Ride has loaded, so it has to come second.
        StageManager::Instance().CreateRaid(StageManager::RaidLevel::Low);
        for (const float x : stops) {
            pilot->Tap("DungeonKeyListener");
            UntilStanding();
            EXPECT_EQ(CartPlace().x, x) << end;
        }
    }
}

} // namespace
