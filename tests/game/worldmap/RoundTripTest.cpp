// From the town over the world map into a run, and back by each button of its result.

#include "gamestate/dungeon/IngameDungeonContoller.h"
#include "tests/game/support/GameTest.h"

using testing::ElementsAre;

namespace {

class RoundTripTest : public GameTest {
protected:
    void RideAndLeaveBy(const std::string& button)
    {
        Do(R"(tap WorldMapStep2.gameStartBtn
              until scene Dungeon
              until DungeonKeyListener
              seconds 1
              press DungeonKeyListener
              until SummaryPopUpControl
              release
              seconds 1)");
        pilot->Tap("SummaryPopUpControl." + button);
        Do("until scene TownScene\n seconds 1");
        EXPECT_EQ(IngameDungeonContoller::townType(), ReturnTownType::Default);
    }
};

TEST_F(RoundTripTest, EachResultButtonReopensItsPage)
{
    Launch({.player = "midgame"});
    EnterTown();
    Do(R"(until TownMainView.btnDungeon
          tap TownMainView.btnDungeon
          until StageHeroSlot[0].gameEnterBtn
          tap StageHeroSlot[0].gameEnterBtn
          seconds 0.5)");

    RideAndLeaveBy("buttonRetry");
    ASSERT_THAT(pilot->Popups(), ElementsAre("TownMainView", "WorldMapView", "WorldMapStep2"));
    // The map under the stage select is rebuilt when that closes, and must still lead to a run.
    Do(R"(expect WorldMapStep2.labelDungeonName Rowan
          tap WorldMapStep2.heroUpgradeBtn
          seconds 0.5
          tap DungeonHeroDetailView.buttonLevelUp
          until HeroUpgradeComplete
          back
          back
          back
          until StageHeroSlot[0].gameEnterBtn
          tap StageHeroSlot[0].gameEnterBtn
          seconds 0.5
          expect WorldMapStep2.labelDungeonLv Lv.2)");

    RideAndLeaveBy("buttonNextFloor");
    ASSERT_THAT(pilot->Popups(), ElementsAre("TownMainView", "WorldMapView", "ForgeNewView"));
    Do("back\n tap StageHeroSlot[0].gameEnterBtn\n seconds 0.5");

    RideAndLeaveBy("buttonGoLobby");
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView"));
    ExpectServerAgrees();
}

} // namespace
