// Loading a stage, and how its monsters move.

#include "engine/data/JsonFields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "run/monsters/Monster.h"
#include "run/monsters/MonsterMove.h"
#include "run/stage/StageProblem.h"
#include "tests/game/run/RunTest.h"

namespace {

class StageTest : public RunTest {
protected:
    static Vec2 PlaceOf(std::size_t monster) { return MonsterAt(monster).GetObject().Position(); }
    // The collider stands for being out: a hidden monster has it switched off.
    static bool IsOut(std::size_t monster) { return MonsterAt(monster).Get<BoxCollider>()->IsActiveAndEnabled(); }
};

TEST_F(StageTest, OnlyAStageWithATrackAndSoundPathsIsPlayable)
{
    EXPECT_TRUE(FindStageProblem({}));
    // A track a billion units long must be refused as well as an empty stage.
    EXPECT_TRUE(FindStageProblem(Track({{{1, 1}, "StartPoint"}, {{1, 1e9F}, "EndPoint"}})));
    // A leg is an offset x and y, a speed, and either "null" or the index of the leg to go on
    // with. With two legs the index 1 is valid; with one leg it lies past the end. No legs, an
    // enormous distance, a speed of 0, a negative index and an empty one are refused too.
    const std::pair<std::vector<MoveElement>, bool> paths[]{{{{1, 0, 2, "null"}, {0, 0, 2, "1"}}, true},
                                                            {{}, false},
                                                            {{{3e38F, 0, 2, "null"}}, false},
                                                            {{{1, 0, 0, "null"}}, false},
                                                            {{{1, 0, 2, "1"}}, false},
                                                            {{{1, 0, 2, "-1"}}, false},
                                                            {{{1, 0, 2, ""}}, false}};
    for (const auto& [legs, isSound] : paths) {
        StageInfoData stage = Straight();
        stage.Monsters = {Standing({3, 3}, 1)};
        stage.Monsters[0].moveelementarray = legs;
        EXPECT_EQ(!FindStageProblem(stage), isSound) << ToJson(legs).Dump();
    }
}

TEST_F(StageTest, ABadStageFileGivesTheAlertOverTheLoadingCover)
{
    // An empty file, a field of the wrong kind and a stage without a track must end in the same
    // alert. Each one gets a newly launched game, and the data folder is removed so that nothing
    // carries over.
    for (const char* file : {"", R"({"WayPoints": 3})", "{}"}) {
        SCOPED_TRACE(file);
        StartInTown();
        Enter(file);
        pilot->Until("CommonAlertPopUp.closeButton");
        EXPECT_THAT(pilot->Text("CommonAlertPopUp.labelBody"), testing::HasSubstr("data could not be loaded"));
        Quit();
        std::filesystem::remove_all(options.data);
    }
}

TEST_F(StageTest, TheTrackAndThePathsAreDrawnAUnitApart)
{
    StartInTown();
    // Dots between the points: 4, 1 (2.5 rounds to 2), 3 (3.5 rounds to 4), and 3 up the slanted leg.
    StageInfoData stage = Track({{{1, 1}, "StartPoint"},
                                 {{6, 1}, "StopPoint"},
                                 {{8.5F, 1}, "WayPoint"},
                                 {{12, 1}, "WayPoint"},
                                 {{15, 5}, "EndPoint"}});
    MonsterInfo monster = Standing({6, 0}, 1);
    monster.drawLine = monster.drawStopPoint = true;
    monster.moveelementarray = {{0, 0, 1, "null"}, {0, 3, 1, "null"}};
    stage.Monsters = {monster};
    Ride(stage);
    pilot->Frames(2);
    // The first 5 are the track's points. The last leg goes 3 across and 4 up, and its 3 dots fit
    // the longer side, 4 - 1, not the slanted length of 5.
    EXPECT_EQ(World::Find("ObjectTiles")->ChildCount(), 5 + 4 + 1 + 3 + 3);
    EXPECT_EQ(World::Find("MonsterWay")->ChildCount(), 4 + 1) << "no closing stretch, and one mark";
}

TEST_F(StageTest, AMonsterLosesNoTimeAtItsTurnsAndJumps)
{
    StartInTown();
    StageInfoData stage = Straight();
    stage.Monsters = {Standing({2, 6}, 1), Standing({2, 7}, 1)};
    // A round is 1.3 at speed 2, or 0.65 s, a leg that takes almost no time, and 2 back at speed
    // 2, or 1 s.
    stage.Monsters[0].moveelementarray = {{1.3F, 0, 2, "null"}, {2, 0, 9999, "null"}, {0, 0, 2, "0"}};
    // At speed 9999 with legs of 1 unit, this monster turns about 500 times in one frame at 20
    // frames a second. It is there to show that such a path does not hang the game.
    stage.Monsters[1].moveelementarray = {{1, 0, 9999, "null"}, {0, 0, 9999, "0"}};
    for (const int rate : {20, 45, 144}) {
        pilot->SetFrameRate(rate);
        Ride(stage);
        pilot->Until([] { return IsOut(0); }, "the monster");
        // This is 7 s at any rate. Four rounds take 6.6 s, and 0.4 s at speed 2 from x 2 gives
        // 2.8. The tolerance of 0.01 equals 5 ms of walking, less than a frame even at 144, so
        // time dropped at the turns would show.
        pilot->Frames(7 * rate);
        // Four rounds of 1.65 s, and 0.4 s more.
        EXPECT_NEAR(PlaceOf(0).x, 2.8, 0.01) << rate;
    }
}

TEST_F(StageTest, AMonsterShowsLateHidesAndComesBackAtItsStart)
{
    StartInTown();
    MonsterInfo returning = Standing({2, 6}, 1);
    returning.delayTime = 2;
    returning.hideTime = 3;
    returning.respawntime = 1;
    returning.moveelementarray = {{1, 0, 1, "null"}};
    // Copied before respawnon is set, so the two monsters differ in that alone.
    const MonsterInfo leaving = returning;
    returning.respawnon = true;
    StageInfoData stage = Straight();
    stage.Monsters = {returning, leaving};
    Ride(stage);

    // Both come out at about 2 s and hide 3 s later, at about 5. One second after that only the
    // first returns, to hide again shortly after 9. The samples keep away from most of these edges
    // to allow for frame delays.
    const std::tuple<double, bool, bool> timeline[]{{1.9, false, false}, {2.2, true, true},  {4.9, true, true},
                                                    {5.2, false, false}, {6.3, true, false}, {9, true, false},
                                                    {9.4, false, false}};
    double now = 0;
    for (const auto& [time, first, second] : timeline) {
        // The exchange hands back the previous time, so each wait is just the difference: from 1.9
        // to 2.2 it is 0.3 s.
        pilot->Seconds(time - std::exchange(now, time));
        EXPECT_EQ(IsOut(0), first) << time;
        EXPECT_EQ(IsOut(1), second) << time;
        if (time == 6.3) {
            // At speed 1 from x 2, a monster that came back at about 6 s has walked less than 0.3
            // by now. A larger x would mean that it had not returned to its start.
            EXPECT_LT(PlaceOf(0).x, 2.3);
        }
    }
}

TEST_F(StageTest, TheSimplerMoverArrivesEvenOnSlowFrames)
{
    StartInTown();
    pilot->SetFrameRate(10);
    Object& object = Object::Create("mover");
    // These points are places in the world, not offsets. A frame of 0.1 s at speed 5 covers 0.5,
    // which does not divide the stretch of 1.25, so the exact comparison below would catch an
    // overshoot.
    object.Add<Monster>().m_aMoveElementArray = {{2, 2, 1, "null"}, {3.25F, 2, 5, "null"}, {3.25F, 4, 5, "null"}};
    pilot->Seconds(2);
    EXPECT_EQ(Vec2(object.Position()), Vec2(3.25F, 4));
}

} // namespace
