#include "engine/scene/World.h"
#include "gamestate/artifacts/ArtifactController.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/inventory/InventoryController.h"
#include "gamestate/quests/QuestController.h"
#include "run/monsters/MonsterMove.h"
#include "tests/game/support/DamagedContentTest.h"

using testing::ElementsAre;

namespace {

// Tables that read, and that the content tool would refuse: a value that the game uses as an index, a count, a divisor,
// a key into another table or a flag that some row must carry is missing or out of its range. The game stays up and
// shows the data alert, or what it does for such a value by rule.
class DamagedTables : public DamagedContentTest {};

TEST_F(DamagedTables, AMainQuestRewardWhoseWeightsAddUpPastAnIntIsLeftOutBehindTheDataAlert)
{
    // Quest 3 pays the draws of rewards 1 and 5, each of one entry until now.
    published.Set("tb_rewardtable", 1, "poss2", "2147483647");
    Launch({.player = Json::Object({{"nickname", "Finder"}, {"clearedDungeons", 1}, {"mainQuestOrder", 3}}),
            .publishedContent = published.Folder()});
    Tap("UpdatePopUpView.confirmBtn");
    pilot->Until("CommonAlertPopUp.closeButton"); // the login draws the rewards
    const auto quest = QuestController().GetMainQuestInfo();
    ASSERT_TRUE(quest);
    EXPECT_EQ(quest->RewardList.size(), 1U);
    ExpectDataAlert("tb_rewardtable");
}

TEST_F(DamagedTables, MoreSideQuestSlotsThanTheCornerHasOpenNoneBehindTheDataAlert)
{
    // After two stages the second slot is the first that is closed, and this would open 999.
    published.Set("tb_subquestslot", 2, "slotNum", "1000");
    Arrive(Json::Object({{"nickname", "Finder"}, {"clearedStages", 2}}));
    pilot->Until("CommonAlertPopUp.closeButton");
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "CommonAlertPopUp"));
    EXPECT_EQ(Requests("GetSubQuest"), 0);
    ExpectDataAlert("tb_subquestslot");
}

// From the town to the map of the easy difficulty, on whose first floor the player then stands.
constexpr std::string_view ToTheEasyTomb = R"(tap TownMainView.btnTomb
    until TombDifficultySelect.BtnArray[0]
    tap TombDifficultySelect.BtnArray[0]
    until TombHelpPopup.enterBtn
    tap TombHelpPopup.enterBtn)";

// The map looks for the player's floor among its rows of ten.
TEST_F(DamagedTables, ATombFloorNumberedBelowOneOpensTheMapBehindTheDataAlert)
{
    published.Set("tb_tombinfo", 40001, "floorNum", "-20");
    Arrive("midgame");
    Do(ToTheEasyTomb);
    pilot->Until("CommonAlertPopUp.closeButton");
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "TombMapview", "CommonAlertPopUp"));
    EXPECT_EQ(DungeonController().GetTombCurrentFloor(), 1);
    ExpectDataAlert("tb_tombinfo");
}

// A damage below 0 would heal the cart past what its hit points can count.
TEST_F(DamagedTables, ATombFloorWhoseMonstersHealIsPlayedHarmlessBehindTheDataAlert)
{
    published.Set("tb_tombinfo", 40001, "iMonsterDmg", "-2147483648");
    Arrive("midgame");
    Do(ToTheEasyTomb);
    Do(R"(until TombSlot[0].startButton
          tap TombSlot[0].startButton
          until TombEnterPopup.gameStartBtn
          tap TombEnterPopup.gameStartBtn
          until CommonAlertPopUp.closeButton
          tap CommonAlertPopUp.closeButton
          until scene Dungeon)");
    pilot->Until("CommonAlertPopUp.closeButton");
    const std::vector<MonsterMove*> monsters = World::FindAllComponents<MonsterMove>();
    ASSERT_FALSE(monsters.empty());
    for (const MonsterMove* monster : monsters)
        EXPECT_EQ(monster->GetAttackPoint(), 0);
    ExpectDataAlert("tb_tombinfo");
}

TEST_F(DamagedTables, AGiftBoxThatNoStageOpensLeavesTheTownUp)
{
    published.Set("tb_stageinfo", 20002, "iGiftBoxOn", "0");
    Arrive("midgame");
    Tap("TownMainView.btnGiftBox");
    ExpectDataAlert("tb_stageinfo");
}

TEST_F(DamagedTables, ATombThatNoStageOpensLeavesTheTownUp)
{
    for (int stage = 20008; stage <= 20025; ++stage)
        published.Set("tb_stageinfo", stage, "iTombModeOn", "0");
    Arrive("midgame");
    Tap("TownMainView.btnTomb");
    ExpectDataAlert("tb_stageinfo");
}

TEST_F(DamagedTables, ADungeonWithTwoFirstFloorsLeavesTheWorldMapUp)
{
    published.Set("tb_stageinfo", 20012, "floorNum", "1");
    Arrive("midgame");
    Tap("TownMainView.btnDungeon");
    pilot->Until("CommonAlertPopUp.closeButton");
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "WorldMapView", "CommonAlertPopUp"));
    ExpectDataAlert("tb_stageinfo");
}

TEST_F(DamagedTables, AStageRewardWithoutItsItemIsShownAsNothingBehindTheDataAlert)
{
    published.Set("tb_stageinfo", 20001, "iRewItemType1", "9999");
    Arrive("midgame");
    Tap("TownMainView.btnDungeon");
    pilot->Until("CommonAlertPopUp.closeButton");
    const RewardSlotUIData shown = DungeonController().GetDungeonReward(20001);
    EXPECT_THAT(shown.RewardList, testing::IsEmpty());
    ExpectDataAlert("tb_itemlist");
}

TEST_F(DamagedTables, AHeldCurrencyThatTheItemTableCallsAMaterialBringsUpTheDataAlert)
{
    // As a material, the last ticket would go with the free gift box, and the town reads it every second.
    published.Set("tb_itemlist", TypeCurrency::GiftBoxTicket, "eCategory", "Material");
    Launch({.player = "midgame", .publishedContent = published.Folder()});
    Tap("UpdatePopUpView.confirmBtn");
    pilot->Until("CommonAlertPopUp.closeButton");
    ExpectDataAlert("tb_itemlist");
}

// The midgame player's abilities are at level 4, and the levels above it are still there.
TEST_F(DamagedTables, ALevelGoneFromAmongItsTableBringsUpTheDataAlertAtLogin)
{
    published.Without("tb_charlevel", {4});
    Launch({.player = "midgame", .publishedContent = published.Folder()});
    Tap("UpdatePopUpView.confirmBtn");
    pilot->Until("CommonAlertPopUp.closeButton");
    EXPECT_THAT(pilot->Popups(), ElementsAre("TitleView", "CommonAlertPopUp"));
    ExpectDataAlert("tb_charlevel");
}

TEST_F(DamagedTables, ThePriceOfSeveralOfAnItemIsShownAtMostAsLargeAsAnIntHolds)
{
    // The first stack of the inventory, whose price is right at the limit.
    published.Set("tb_itemlist", 1101, "iSellPrice", "2147483647");
    Arrive("midgame");
    Do(R"(tap TownMainView.btnInventory
          until InventoryView.plusBtn
          tap InventoryView.plusBtn
          expect InventoryView.itemAmt 2
          expect InventoryView.totalPrice 2147483647)");
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "InventoryView"));
    EXPECT_FALSE(HasQuit());
}

TEST_F(DamagedTables, AnArtifactWithAFunctionThatHasNoStatIsEquippedBehindTheDataAlert)
{
    published.Set("tb_artifactlist", 30001, "iFuction", "99999");
    Arrive("midgame");
    Tap("TownMainView.btnPlyerInfo");
    Tap("CharInfoView.artifactButton[0]");
    Tap("ArtifactInvenSlot[0]");
    Tap("ArtifactInventoryView.equipBtn");
    pilot->Until("CommonAlertPopUp.closeButton");
    EXPECT_EQ(ArtifactController().GetArtifactValue(), ArtifactController::Totals{});
    ExpectDataAlert("tb_artifactlist");
}

TEST_F(DamagedTables, WithoutTheSystemConstantsTheTownShowsBlanksBehindTheDataAlert)
{
    published.Without("tb_syscommon", {3});
    Arrive("midgame");
    pilot->Until("CommonAlertPopUp.closeButton");
    EXPECT_THAT(pilot->Text("CurrencyView.tombticketLabel"), testing::EndsWith("/0"));
    ExpectDataAlert("tb_syscommon");
}

TEST_F(DamagedTables, AGiftBoxPriceInNoItemIsShownBlankBehindTheDataAlert)
{
    published.Set("tb_syscommon", 3, "giftBoxCurrencyType", "9999");
    Arrive("midgame");
    Do(R"(tap TownMainView.btnGiftBox
          until GiftBoxPopup.buttonConfirm
          tap GiftBoxPopup.buttonConfirm
          tap TownMainView.btnGiftBox
          until CommonAlertPopUp.closeButton)");
    EXPECT_EQ(pilot->Text("GiftBoxPopup.labelCost"), "0");
    ExpectDataAlert("tb_itemlist");
}

// A countdown of no length would grant a potion at every step, far past what the server grants.
TEST_F(DamagedTables, APotionCountdownOfNoLengthStopsBehindTheDataAlert)
{
    published.Set("tb_syscommon", 3, "potionRecoverySec", "0");
    Arrive(Json::Object({{"nickname", "Finder"}, {"clearedDungeons", 1}, {"holdings", Json::Object({{"103", 3}})}}));
    pilot->Until("CommonAlertPopUp.closeButton");
    EXPECT_EQ(pilot->Text("CurrencyView.energyLabel"), "3/20");
    EXPECT_EQ(pilot->Text("CurrencyView.energyTimeLabel"), "00:00");
    ExpectDataAlert("tb_syscommon");
}

} // namespace
