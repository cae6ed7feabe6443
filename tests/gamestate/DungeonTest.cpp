/*
 * Tests stages and tombs from the start of a run to its rewards. Most tests queue an answer, call
 * DungeonController, let Exchange carry the command, then read the result from the inventory, the
 * merchant's timers or the lists made for the screens. The chosen dungeon and game type are static
 * in IngameDungeonContoller, so a test sets them before its run. Tests that need no server hand
 * their data to the controller or to DungeonManager directly.
 */
#include "engine/scene/World.h"
#include "foundation/popups/CommonAlertPopUp.h"
#include "gamestate/artifacts/ArtifactManager.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/dungeon/DungeonManager.h"
#include "gamestate/dungeon/IngameDungeonContoller.h"
#include "gamestate/merchant/CharManager.h"
#include "tests/gamestate/GameStateFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using namespace TypeCurrency;

namespace {

struct Dungeons : GameStateFixture {
    // A letter for each floor: C cleared, o open, - closed.
    std::string Floors() const
    {
        // Clear is looked at before open, so a cleared floor shows as C whatever its open flag
        // says.
        std::string floors;
        for (const TombMapUIData& floor : dungeons.GetTombUIDataList(TOMB_DIFFICULTY_EASY))
            floors += floor.isClear ? 'C' : floor.isOpen ? 'o' : '-';
        return floors;
    }

    std::vector<std::string> RewardCells() const
    {
        std::vector<std::string> cells;
        // Both patterns get the same three arguments and pick by number: a locked cell gives "wood
        // at 2" from name and level, an open one "1 ore" from count and name.
        for (const StageRewardUIData& cell : dungeons.GetStageRewardUIData(Meadow))
            cells.push_back(
                Format(cell.IsLock ? "{0} at {2}" : "{1} {0}", cell.ItemSpriteName, cell.ItemCount, cell.OpenLevel));
        return cells;
    }

    DungeonController dungeons;
    CharManager& merchant = CharManager::Instance();
};

TEST_F(Dungeons, ARunSpendsEnergyAndItsWinPaysAndOpensWhatIsNext)
{
    // The start's answer carries a time for potions alone. The ticket timer is started along with
    // it from this stored value, hence 120 and 77 below.
    merchant.TicketNextTime = 77;
    IngameDungeonContoller::SetSelectedDungeonID(Cave);
    Answer(R"({"hp": 55, "remainingPotionData": {"id": 103, "count": 4, "remainingTimestamp": 120}})");
    dungeons.StartGame(Cave, {});
    EXPECT_THAT(Exchange(), ElementsAre(R"(StartGame {"stageId":20002})"));
    EXPECT_EQ(DungeonController::gameData().hp, 55);
    EXPECT_EQ(Held(Potion), 4);
    EXPECT_EQ(merchant.NextChargeEnergySeconds, 120);
    EXPECT_EQ(merchant.NextChargeTicketSeconds, 77);

    Answer(R"({"clearedStageId": 20002, "rewardGold": 100, "bonusRewardGold": 10,
               "bonusRewardItem": {"item_id": 1101, "item_count": 1}, "reward": [{"item_id": 1102, "item_count": 2}]})");
    // Clearing Cave sends a second command, to open artifact slot 0, so two answers must be queued
    // before EndGame, in the order in which the commands go out.
    Answer(R"({"openedSlotDataGroup": [{"slot_index": 0}], "usedAssetData": {"id": 101, "count": 50}})");
    // EndGame hands the answer to its callback and ClearDungeon applies it there. Without that
    // call neither the rewards nor the slot command would follow.
    dungeons.EndGame(DungeonController::Won, [](const EndGameResPacket& end) {
        EXPECT_TRUE(DungeonController().ClearDungeon(end.returnData));
    });
    EXPECT_THAT(Exchange(),
                ElementsAre(R"(EndGame {"stageId":20002,"result":1})", R"(OpenArtifactSlot {"slotIndex":0})"));
    // Gold is 100 + 10 = 110. The 50 named in the slot's answer is not taken for a slot opened by
    // a win.
    EXPECT_THAT((std::array{Held(Gold), Held(Ore), Held(Wood)}), ElementsAre(110, 1, 2));
    EXPECT_TRUE(ArtifactManager::Instance().IsSlotOpen(0));
    EXPECT_TRUE(dungeons.isGiftBoxOn());
    EXPECT_FALSE(dungeons.IsTombOpen());
    EXPECT_THAT(dungeons.GetDungeonNaviUIData(1).DungeonOpen, ElementsAre(true, true));
    // Meadow and Peak are the two stages that give ore, so index 1 is Peak, which a win in Cave
    // leaves locked.
    EXPECT_TRUE(dungeons.GetStageListByItemReward(Ore).at(1).IsLock);
}

TEST_F(Dungeons, AWinWithAFullInventoryPaysGoldAlone)
{
    // Ten pieces of wood fill the ten places of inventory level 1.
    Inventory().Add(Wood, 10);
    // False tells that the items did not fit. The win still counts: the gold is paid, the lobby
    // takes Peak's name and the tomb opens.
    EXPECT_FALSE(dungeons.ClearDungeon({Peak, 100, 0, ClearReward{0, Ore, 1}, {{0, Ore, 1}}}));
    EXPECT_EQ(Held(Gold), 100);
    EXPECT_EQ(Held(Ore), 0);
    EXPECT_EQ(dungeons.GetLobbyName(), "Blue");
    EXPECT_TRUE(dungeons.IsTombOpen());
}

TEST_F(Dungeons, AHerosLevelsUnlockTheStagesRewards)
{
    EXPECT_THAT(RewardCells(), ElementsAre("1 ore", "wood at 2", "ore at 3"));
    EXPECT_EQ(dungeons.GetLevelUpItem(Meadow).value().IdNum, Sword);
    Inventory().Add(Sword, 1, 60);
    Inventory().Add(Heart, 5);
    // The stage data names no level, so the rise from 1 to 2 is made on the client's side. Sword
    // and hearts go by the amounts in the answer.
    Answer(R"({"usedItem": {"item_uid": 60, "item_count": 1}, "usedAssetData": {"id": 102, "count": 5},
               "stageData": {"id": 20001}})");
    dungeons.UpgradeStage(Meadow, {});
    Exchange();
    EXPECT_EQ(Held(Sword) + Held(Heart), 0);
    EXPECT_THAT(RewardCells(), ElementsAre("1 ore", "1 wood", "ore at 3"));
    EXPECT_EQ(dungeons.GetLevelUpStar(Meadow), "10");

    // At level 3 the third reward is ore again and joins the first cell, so three cells become two
    // with "2 ore". It is also the top level, so nothing is left to show or to pay for the next.
    DungeonManager::Instance().LevelUpDungeon(Meadow);
    EXPECT_THAT(RewardCells(), ElementsAre("2 ore", "1 wood"));
    EXPECT_THAT(dungeons.GetNextLevelDungeonReward(Meadow).RewardList, IsEmpty());
    EXPECT_FALSE(dungeons.GetLevelUpItem(Meadow));
}

TEST_F(Dungeons, TheTombsFloorsFollowTheServersRecord)
{
    const struct {
        int reached, cleared;
        const char* floors;
    } cases[] = {{0, 0, "o--"}, {40002, 0, "Co-"}, {40002, 1, "CCo"}, {40003, 1, "CCC"}, {40001, 0, "o--"}};
    for (const auto& record : cases) {
        dungeons.SetTombData({101, 101, record.reached, record.cleared});
        EXPECT_EQ(Floors(), record.floors) << record.reached;
    }
    dungeons.ClearTomb(FirstFloor);
    EXPECT_EQ(Floors(), "Co-");
    // The last floor of a difficulty has no next floor, so clearing it opens the next difficulty.
    dungeons.ClearTomb(FirstFloor + 2);
    EXPECT_EQ(DungeonManager::Instance().OpenedTombNum, TOMB_DIFFICULTY_NORMAL);
}

TEST_F(Dungeons, ATombRunIsPaidWithCrystalsAndPaysOnlyForAWin)
{
    IngameDungeonContoller::SetGameType(InGameType::Tomb);
    IngameDungeonContoller::SetSelectedDungeonID(FirstFloor + 1);
    EXPECT_EQ(IngameDungeonContoller::SelectedDungeonSceneName(), "t2");
    merchant.BatteryNextTime = 33;
    Answer(R"({"remainingAssetData": {"id": 201, "count": 2, "remainingTimestamp": 400}})");
    // The last argument picks the payment: true sends the crystals' id 201, false the tickets' id
    // 105, as in the test below.
    dungeons.StartTombGame(FirstFloor + 1, {}, true);
    EXPECT_THAT(Exchange(), ElementsAre(R"(StartTombGame {"tombId":40002,"assetType":201})"));
    EXPECT_EQ(merchant.NextChargeEnergySeconds, 33);
    EXPECT_EQ(merchant.NextChargeTicketSeconds, 400);

    // This lost run also names 50 gold. The total of 50 after the win shows that only the win was
    // paid, and the crystals are 2 left + 3 for the first clear = 5.
    Answer(R"({"stageClearGold": 50, "remainingTombResetTimestamp": 900})");
    dungeons.EndTombGame(DungeonController::Lost, {});
    Exchange();
    EXPECT_EQ(DungeonController::GetTombInitTimestamp(), 900);
    EXPECT_FALSE(dungeons.IsTombClear());

    Answer(R"({"clearedTombId": 40002, "stageClearGold": 50, "firstClearAssetData": {"id": 201, "count": 3}})");
    dungeons.EndTombGame(DungeonController::Won, {});
    EXPECT_THAT(Exchange(), ElementsAre(R"(EndTombGame {"tombId":40002,"result":1})"));
    EXPECT_THAT((std::array{Held(Gold), Held(Crystal)}), ElementsAre(50, 5));
    EXPECT_EQ(dungeons.GetTombCurrentFloor(), 2);
    EXPECT_TRUE(dungeons.IsTombClear());
}

TEST_F(Dungeons, AStartInATombThatWasResetHasItsOwnAlert)
{
    // This refusal shows a CommonAlertPopUp in place of the usual network alert, and the callback
    // that would build the run is not called.
    Refuse(NetErrorCode::NOT_ENOUGH_CONDITION);
    dungeons.StartTombGame(
        FirstFloor, [] { ADD_FAILURE() << "there is no run to build"; }, false);
    EXPECT_THAT(Exchange(), ElementsAre(R"(StartTombGame {"tombId":40001,"assetType":105})"));
    EXPECT_TRUE(World::FindComponent<CommonAlertPopUp>());
    EXPECT_FALSE(IsAlertShown());
}

} // namespace
