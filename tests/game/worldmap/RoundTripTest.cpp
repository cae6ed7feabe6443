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
          until DungeonNavi[0].btnCenter[1]
          tap DungeonNavi[0].btnCenter[1]
          seconds 1
          tap StageHeroSlot[5].gameEnterBtn
          seconds 0.5)");

    RideAndLeaveBy("buttonRetry");
    ASSERT_THAT(pilot->Popups(), ElementsAre("TownMainView", "WorldMapView", "WorldMapStep2"));
    // The map under the stage select is on the stage's page, and follows a level-up made there.
    Do(R"(expect WorldMapStep2.labelDungeonName Tansy
          tap WorldMapStep2.heroUpgradeBtn
          seconds 0.5
          tap DungeonHeroDetailView.buttonLevelUp
          until HeroUpgradeComplete
          back
          back
          back
          until StageHeroSlot[5].gameEnterBtn
          tap StageHeroSlot[5].gameEnterBtn
          seconds 0.5
          expect WorldMapStep2.labelDungeonLv Lv.2)");

    RideAndLeaveBy("buttonNextFloor");
    ASSERT_THAT(pilot->Popups(), ElementsAre("TownMainView", "WorldMapView", "ForgeNewView"));
    Do("back\n tap StageHeroSlot[5].gameEnterBtn\n seconds 0.5");

    RideAndLeaveBy("buttonGoLobby");
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView"));
    ExpectServerAgrees();
}

} // namespace
