/*
 * Lets the raid's boss fight in the running game and checks what each attack puts on the screen.
 * Hit points decide which step comes next, so the tests lower them with Strike, let frames pass
 * through the pilot and then look at the world. Watch joins these into one pass and hands back
 * peak counts, so that a whole attack can be compared with one map.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/raid/RaidTest.h"

#include <fmt/format.h>

using testing::ElementsAre;
using AttackType = BossMonster::AttackType;

namespace {

class BossTest : public RaidTest {
protected:
    static int Tiles(std::string_view sprite)
    {
        return static_cast<int>(
            std::ranges::count(World::FindAllComponents<RangeEffectControl>(), sprite,
                               [](const Component* tile) { return tile->Get<SpriteRenderer>()->SpriteName(); }));
    }

    // The most that was to be seen at once, by name, from the start of the attack for those hit points to its end.
    std::map<std::string, int> Watch(int hp, AttackType type, double seconds)
    {
        // The blow is the difference to the wanted hit points, so calls have to go downwards: from
        // 1000 to 850 it is 150.
        Strike(Boss().m_Hp - hp);
        pilot->Until(
            [type] {
                const BossMonster::AttackStep* step = Boss().GetCurAttackRangeInfo();
                return step && step->m_AttackType == type;
            },
            "the attack", 6);
        std::map<std::string, int> most;
        // Zero counts are left out, so an exact comparison of the maps also catches effects that
        // nobody expected.
        const auto note = [&most](const std::string& name, int count) {
            if (count > 0)
                most[name] = std::max(most[name], count);
        };
        // Effects may overlap only briefly, so each frame is sampled: 3.3 seconds at 45 frames a
        // second make 149 samples.
        for (int frame = 0; frame < seconds * 45; ++frame) {
            pilot->Frames();
            for (const Component* effect : World::FindAllComponents<DelayedEffect>())
                note(effect->GetObject().Name(), Shown(effect->GetObject().Name()));
            note("warning", Tiles("raid_warning"));
            note("fire", Tiles("raid_scorch"));
        }
        // Leftovers would be counted in with the next attack.
        EXPECT_EQ(Tiles("raid_warning") + Tiles("raid_scorch") + Shown("bossTargetArrow") + Shown("Meteor"), 0);
        EXPECT_EQ(World::FindComponent<BossAlertEffectControl>(), nullptr);
        return most;
    }

    // Keeps Refs and not bare pointers, since a Ref to something destroyed compares equal to an
    // empty one, which the caller counts.
    static std::vector<Ref<Component>> PooledObjects()
    {
        std::vector<Ref<Component>> all;
        for (ObjectPoolData* item : Raid().GetObject().GetAllInChildren<ObjectPoolData>(Search::All))
            all.emplace_back(dynamic_cast<Component*>(item));
        return all;
    }
};

TEST_F(BossTest, RunsEachAttackInTurnAsItWeakensWithPooledEffectsAlone)
{
    using Seen = std::map<std::string, int>;
    const auto before = PooledObjects();
    EXPECT_EQ(Watch(1000, AttackType::Single, 3.3),
              (Seen{{"bossTargetArrow", 1}, {"Glare", 1}, {"BlazeRight", 1}, {"Punch", 1}, {"Meteor", 1}}));
    EXPECT_EQ(Watch(850, AttackType::All, 3.3),
              (Seen{{"bossTargetArrow", 3}, {"Inhale", 1}, {"Roar", 1}, {"ShockWave", 1}, {"Meteor", 3}}));
    EXPECT_EQ(
        Watch(700, AttackType::Range, 3.3),
        (Seen{{"warning", 24}, {"fire", 24}, {"BlazeRight", 1}, {"BlazeLeft", 1}, {"SlamRight", 1}, {"SlamLeft", 1}}));
    EXPECT_EQ(Watch(550, AttackType::Range2, 4.2), (Seen{{"warning", 54}, {"fire", 18}, {"Breath", 2}, {"Cough", 1}}));
    Watch(400, AttackType::Totem, 1.5);
    // The totems soak up blows until they break, so the count is left open. The first blow that
    // gets through leaves 300, and the next Watch takes the last 100.
    while (Boss().m_Hp == 400)
        Strike(100);
    // 66 tiles of a kind at once are more than one batch of 50 and less than two.
    EXPECT_EQ(Watch(200, AttackType::Range3, 4), (Seen{{"warning", 66}, {"fire", 66}, {"Breath", 2}, {"Cough", 1}}));

    EXPECT_EQ(std::ranges::count(before, Ref<Component>()), 0) << "none has been destroyed";
    // A second batch of each kind of tile, and the pools that grow one at a time: two arrows and a breath.
    EXPECT_EQ(PooledObjects().size(), before.size() + 50 + 50 + 2 + 1);
}

TEST_F(BossTest, ChoosesTheLowestStepThatCoversItsHitPoints)
{
    Boss().m_AttackStepList = {{.m_AttackSize = 90}, {.m_AttackSize = 60}, {.m_AttackSize = 30}};
    // The sizes act as percentages of the full 1000, with fractions dropped: 909 counts as 90 and
    // takes the step of 90, 610 counts as 61 and keeps it, 609 counts as 60 and moves on. 999 lies
    // above all three and gets no step, written as 0.
    const std::map<int, int> stepAt{{999, 0}, {909, 90}, {610, 90}, {609, 60}, {310, 60}, {300, 30}, {1, 30}};
    for (const auto& [hp, size] : stepAt) {
        Boss().m_Hp = hp;
        const BossMonster::AttackStep* step = Boss().GetCurrentAttack();
        EXPECT_EQ(step ? step->m_AttackSize : 0, size) << hp;
    }
}

TEST_F(BossTest, KeepsToOneHeroWhileHeLives)
{
    // Waits for the old arrow to go first, or it would be taken for the next attack's. The hero is
    // found by an exact match of x, so no two may share one.
    const auto nextTarget = [this] {
        Do("until gone TargetArrowControl \n until TargetArrowControl");
        const float x = World::FindComponent<MV::Raid::TargetArrowControl>()->GetObject().Position().x;
        return std::ranges::find(Heroes(), x, [](const Ref<Hero>& hero) { return hero->GetObject().Position().x; })
            ->Get();
    };
    Hero* first = nextTarget();
    for (int attack = 0; attack < 4; ++attack)
        EXPECT_EQ(nextTarget(), first);
    first->m_IsDead = true;
    EXPECT_NE(nextTarget(), first);
}

TEST_F(BossTest, TotemsTakeItsDamageOneAfterAnotherUntilTheyBreak)
{
    Strike(600);
    Do("until Totem[1] \n seconds 1.3");
    const std::vector<Totem*> totems = World::FindAllComponents<Totem>();
    const Animator& shield = *World::Find("Shield1_")->Get<Animator>();
    // Lists the playing clips in the order of the totems; one that plays nothing adds nothing.
    const auto state = [&] {
        pilot->Frames(4);
        std::vector<std::string> clips;
        for (Totem* totem : totems)
            for (const Clip& clip : totem->Get<Animator>()->Clips())
                if (totem->Get<Animator>()->IsPlaying(clip.name))
                    clips.push_back(clip.name);
        return clips;
    };
    EXPECT_THAT(state(), ElementsAre("awake"));
    Shoot();
    EXPECT_THAT(state(), ElementsAre("crumble"));
    EXPECT_TRUE(totems[0]->isCrashed);
    Shoot();
    EXPECT_THAT(state(), ElementsAre("broken", "awake"));
    EXPECT_EQ(totems[1]->CurrentHp, 110) << "what is left of a blow is not passed on";
    EXPECT_FALSE(pilot->Get("Totem[0].m_HpBar")["visible"].AsBool());
    Shoot();
    EXPECT_THAT(state(), ElementsAre("flinch"));
    EXPECT_TRUE(shield.IsPlaying("hold"));
    // The second totem has 110 - 50 = 60 left. The rest of this blow is lost, and the boss keeps
    // its 400.
    Strike(500);
    EXPECT_THAT(state(), ElementsAre("broken"));
    EXPECT_TRUE(shield.IsPlaying("burst"));
    EXPECT_EQ(Boss().m_Hp, 400);

    Shoot();
    pilot->Seconds(6);
    EXPECT_EQ(Boss().m_Hp, 350);
    EXPECT_EQ(World::FindAllComponents<Totem>().size(), 2U) << "the step runs once";
}

TEST_F(BossTest, StaysDownWhenItDiesInTheMiddleOfAnAttack)
{
    Strike(900);
    // The second blow has to fall while the attack is still being announced.
    pilot->Until("BossAlertEffectControl");
    Strike(100);
    pilot->Seconds(2);
    EXPECT_TRUE(BossPlays("death"));
    pilot->Seconds(5);
    EXPECT_FALSE(BossPlays("stand"));
    EXPECT_EQ(Tiles("raid_scorch"), 0);
}

TEST_F(BossTest, ItsPatrolArrivesEvenByStepsThatWouldPassTheTarget)
{
    // A speed of 30 at 45 frames a second is 0.67 a frame, so the second frame would pass a move
    // of 1 if steps were not cut short.
    Boss().m_aMoveElementArray = {{1, 0, 30, "null"}, {-3, 1, MoveElement::JumpSpeed, "null"}, {2, -1, 100, "null"}};
    pilot->Frames(10);
    EXPECT_EQ(pilot->Get("BossMonster.m_eMonsterState")["value"].AsString(), "Idle");
    EXPECT_EQ(Vec2(Boss().GetObject().Position()), Vec2(14, 5.5));
}

TEST_F(BossTest, AnAreaIsTiledBoxByBoxWithTheOffsetSubtracted)
{
    Object& object = Object::Create("area");
    object.SetPosition(Vec2(10, 5));
    // A width of 2.5 takes three tiles. They start at the left edge, 10 - 1.25 = 8.75, so the
    // first middle is 9.25.
    object.Add<BoxCollider>().size = {2.5, 1};
    auto& shifted = Object::Create("shifted", &object).Add<BoxCollider>();
    shifted.size = {1, 2};
    // The middle of this box is 10 - 1 = 9, and its height of 2 gives tiles at 4.5 and 5.5.
    shifted.offset = {1, 0};
    auto& area = object.Add<BossAlertEffectControl>();
    object.SetActive(true);
    area.StartAnim(1);
    area.AttackAnim();

    std::vector<std::string> tiles;
    for (const Component* tile : object.GetAllInChildren<RangeEffectControl>()) {
        const Vec3 place = tile->GetObject().Position();
        tiles.push_back(fmt::format("{} {} {}", tile->GetObject().Name(), place.x, place.y));
    }
    EXPECT_THAT(tiles, ElementsAre("0_0 9.25 5", "1_0 10.25 5", "2_0 11.25 5", "0_0 9 4.5", "0_1 9 5.5"));
    // The tiles that StartAnim laid are still there, but after AttackAnim none shows the warning.
    EXPECT_EQ(Tiles("raid_warning"), 0);
}

TEST_F(BossTest, InTestModeItPlaysNoClipEvenAtItsDeath)
{
    Boss().Get<BossMonsterControl>()->m_TestMode = true;
    Strike(Boss().m_HpMax);
    EXPECT_TRUE(Boss().m_IsDead);
    EXPECT_TRUE(BossPlays("stand"));
}

TEST_F(BossTest, TriggersPlaceOnlyKnownEffectsWhileThePoolLasts)
{
    const BossMonsterControl& control = *Boss().Get<BossMonsterControl>();
    Object& mouth = *Boss().GetBoneTransform("mouth");
    for (const char* tag : {"", "boss_effect8", "boss_effect13"})
        control.AttackTrigger({tag, "mouth", mouth});
    EXPECT_EQ(World::FindComponent<DelayedEffect>(), nullptr);
    // The sixth call finds all five in use and places nothing. The five hang below the mouth and
    // go by themselves between 1.4 and 1.6 seconds.
    for (int i = 0; i < 6; ++i)
        control.AttackTrigger({"boss_effect15", "mouth", mouth});
    pilot->Seconds(1.4);
    EXPECT_EQ(mouth.GetAllInChildren<AttackEffectControl>().size(), 5U);
    pilot->Seconds(0.2);
    EXPECT_EQ(Shown("Breath"), 0);
}

} // namespace
