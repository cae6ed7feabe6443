// The way into the tomb: its doors, its map and the three ways in which a start can go.

#include "foundation/text/Texts.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/inventory/InventoryController.h"
#include "run/tomb/TombMapview.h"
#include "tests/game/support/GameTest.h"

using testing::ElementsAre;

namespace {

// Holds the steps from the town to a running tomb floor. They build on each other: the doors, then
// a door's map, then the first floor's entry popup, then the start. Each leaves the screen ready
// for the next, so a test can stop at any point and look.
class TombScreensTest : public GameTest {
protected:
    // `more` are further members of the player's description.
    void StandBeforeTheDoors(std::string_view more)
    {
        // Doubled braces stand for single ones in the format. With "hardestTomb": 101 the result
        // is {"nickname": "Robber", "clearedDungeons": 2, "hardestTomb": 101}; an empty `more`
        // would leave a trailing comma.
        Launch({.player = Json::Parse(Format(R"({{"nickname": "Robber", "clearedDungeons": 2, {0}}})", more))});
        EnterTown();
        Do("until TownMainView.btnTomb\n tap TownMainView.btnTomb\n until TombDifficultySelect.BtnArray[0]");
    }

    // Doors count from 0, and the help popup comes between a door and its map.
    void ChooseDoor(int door)
    {
        pilot->Tap(Format("TombDifficultySelect.BtnArray[{0}]", door));
        Do("until TombHelpPopup.enterBtn\n tap TombHelpPopup.enterBtn\n until TombSlot[0].startButton");
    }

    void OpenFirstFloor() { Do("tap TombSlot[0].startButton\n seconds 0.5"); }

    // A player without a tomb artifact gets an alert after the start button, and its button has to
    // be pressed before the start goes on.
    void StartWithoutArtifacts()
    {
        Do("tap TombEnterPopup.gameStartBtn\n seconds 0.5\n tap CommonAlertPopUp.closeButton\n seconds 0.5");
    }

    void AwaitTheRun()
    {
        // The scene alone is not enough: the tomb's id stays 0 until the start has been answered,
        // and checks made earlier would read the old state.
        pilot->UntilScene("Dungeon");
        pilot->Until([] { return DungeonController::tombData().startTombId != 0; }, "the start's answer");
    }

    bool Shows(const std::string& path) const { return pilot::Target::Require(path).IsVisible(); }
};

TEST_F(TombScreensTest, TheDoorsOpenUpToTheHardestEarnedAndLeaveNothingOnTheStack)
{
    StandBeforeTheDoors(R"("hardestTomb": 102)");
    // With 102 as the hardest, the second door is open and the third is still barred.
    EXPECT_FALSE(Shows("TombDifficultySelect.BtnInactiveArray[1]"));
    EXPECT_TRUE(Shows("TombDifficultySelect.BtnInactiveArray[2]"));
    EXPECT_FALSE(pilot::Target::Require("TombDifficultySelect.BtnArray[2]").IsReady());

    ChooseDoor(1);
    // The second floor cannot be started yet, so tapping it must open nothing over the map.
    Do("expect TombSlot[0].idNum 40013\n tap TombSlot[1].startButton");
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "TombMapview"));
    pilot->Back();
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView"));
    EXPECT_EQ(MonoPopupBehaviour::Depth(), 2);

    ExpectServerAgrees();
    // Once a door is chosen, the tomb button leads straight to its map, here the one beginning at
    // 40013.
    Do("tap TownMainView.btnTomb\n until TombSlot[0].startButton\n expect TombSlot[0].idNum 40013");
}

TEST_F(TombScreensTest, TheMapOpensOnTheRowOfTheNextFloorAndCountsDown)
{
    StandBeforeTheDoors(R"("hardestTomb": 101)");
    ChooseDoor(0);
    // Floor 40010 is the tenth and the last of its row of ten. Uncleared, it keeps the map on the
    // first row; cleared, the next floor is the eleventh, slot 10, and the first row is out of
    // sight.
    for (const bool isCleared : {false, true}) {
        // The map is closed first, so that opening it again places it by the new data.
        pilot->Back();
        DungeonController().SetTombData(
            {.current_level = 101, .final_level = 101, .tomb_id = 40010, .cleared = isCleared});
        // 90061 seconds are 86400 + 3600 + 60 + 1, which is one day, one hour, one minute and one
        // second.
        DungeonController::SetTombInitTimestamp(90061);
        pilot->Open(TombMapview::Path);
        pilot->Frames(2);
        EXPECT_EQ(pilot->Text("TombMapview.timerLabel"), "Resets in : 1d 01:01:01");
        EXPECT_EQ(Shows("TombSlot[0]"), !isCleared);
        EXPECT_EQ(Shows("TombSlot[10].OpenObj"), isCleared);
    }
}

TEST_F(TombScreensTest, ATicketStartsTheFloorAtOnceForAPlayerWithATombArtifact)
{
    // One ticket, and an artifact in the last of the four equipped places.
    StandBeforeTheDoors(R"("holdings": {"105": 1}, "artifactLevel": 1, "openSlots": 1, "equipped": [0, 0, 0, 30001])");
    ChooseDoor(0);
    OpenFirstFloor();
    // A single tap is enough, as the equipped artifact spares the player the alert.
    pilot->Tap("TombEnterPopup.gameStartBtn");
    AwaitTheRun();
    EXPECT_EQ(DungeonController::tombData().startTombId, 40001);
    EXPECT_EQ(InventoryController().Ticket().Count(), 0);
}

TEST_F(TombScreensTest, WithoutATicketCrystalsPayUntilTheyRunOut)
{
    // No ticket, and exactly the 10 crystals that one start costs, so a second start cannot be
    // paid.
    StandBeforeTheDoors(R"("holdings": {"105": 0, "201": 10})");
    ChooseDoor(0);
    OpenFirstFloor();
    StartWithoutArtifacts();
    Do("expect TombDeficitPopup.crystalLabel 10\n tap TombDeficitPopup.buyButton");
    AwaitTheRun();
    EXPECT_EQ(InventoryController().Gem().Count(), 0);

    // The run is left to end by itself, and its result leads back to the town with the map open.
    Do(R"(until TombResultPopUp.oKBtn
          seconds 0.5
          tap TombResultPopUp.oKBtn
          until scene TownScene
          until TombSlot[0].startButton)");
    OpenFirstFloor();
    StartWithoutArtifacts();
    pilot->Tap("TombDeficitPopup.buyButton");
    EXPECT_EQ(pilot->Text("CommonAlertPopUp.labelBody"), TextOf("SYSTEM_NEEDCRYSTAL"));
    // A purchase that failed must not leave the start marked as paid with crystals.
    EXPECT_FALSE(DungeonController::isTombCrystalStart());
    ExpectServerAgrees();
}

TEST_F(TombScreensTest, TheResetClosesTheMapAndALateStartLeadsBackToTheDoors)
{
    StandBeforeTheDoors(R"("hardestTomb": 101)");
    ChooseDoor(0);
    // The session would not outlast one jump to the end of the week.
    constexpr int HalfADay = 12 * 60 * 60;
    // Closes the map, jumps and opens it again until at most half a day is left. With 100000
    // seconds to go, two jumps leave about 13600.
    while (DungeonController::GetTombInitTimestamp() > HalfADay) {
        pilot->Back();
        pilot->Skip(HalfADay);
        Do("tap TownMainView.btnTomb\n until TombSlot[0].startButton");
    }
    OpenFirstFloor();
    // Two seconds past the reset. The map closes, but the entry popup opened before stays up, and
    // that makes the late start below possible.
    pilot->Skip(DungeonController::GetTombInitTimestamp() + 2);
    pilot->UntilGone("TombMapview");

    StartWithoutArtifacts();
    // The late start still gets into the dungeon scene before the alert of the reset turns it
    // back.
    Do("until scene Dungeon\n until CommonAlertPopUp.closeButton");
    EXPECT_EQ(pilot->Text("CommonAlertPopUp.labelBody"), TextOf("UI_SYSTEM_TOMB_RESET"));
    // The reset has dropped the chosen door, so the tomb button shows the doors again instead of a
    // map.
    Do(R"(tap CommonAlertPopUp.closeButton
          until scene TownScene
          until TownMainView.btnTomb
          tap TownMainView.btnTomb
          until TombDifficultySelect.BtnArray[0])");
}

} // namespace
