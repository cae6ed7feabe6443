/*
 * Follows the line of main quests in the town: meeting one, handing it in, and what comes up
 * afterwards, be it a key, a package or the review prompt. Most tests begin at a chosen quest,
 * meet it by winning stages or by a shortcut, and hand it in through the popup. The last ones skip
 * that path and put quests or requirements straight into the open popup, which covers kinds that
 * would be slow to reach by play. Popups are compared as a whole stack, so one left open by
 * mistake fails the test too.
 */
#include "foundation/resources/DataFault.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/dungeon/IngameDungeonContoller.h"
#include "gamestate/quests/QuestController.h"
#include "gamestate/shop/ShopController.h"
#include "screens/quests/QuestSlotBox.h"
#include "tests/game/support/WatchedGameTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr int FirstStage = 20001;

// The helpers build on one another. Begin ends in a settled town, OpenQuest needs the summary
// board to be within reach, and HandIn needs the quest popup to be open already, either by
// OpenQuest or because the quest was met on arrival.
class MainQuest : public WatchedGameTest {
protected:
    // A well-stocked player in the town, at that quest of the line.
    void Begin(int order, int clearedDungeons = 99, int abilityLevel = 9)
    {
        Launch({.player = Json::Object({{"nickname", "Tester"},
                                        {"clearedDungeons", clearedDungeons},
                                        {"abilityLevel", abilityLevel},
                                        {"inventoryLevel", 99},
                                        {"goods", 1},
                                        {"holdings", Json::Object({{"101", 100000}})},
                                        {"mainQuestOrder", order}})});
        EnterTown();
        Settle();
    }

    // The half second comes first because waiting for a popup to be gone is over at once if it has
    // not opened yet.
    void Settle() { Do("seconds 0.5 \n until gone UILoadingPopup"); }

    // A run's commands without the run.
    void WinStage(int stageId, int times)
    {
        // The stage is selected first, as a player would have done before the run.
        IngameDungeonContoller::SetSelectedDungeonID(stageId);
        for (int run = 0; run < times; ++run) {
            DungeonController().StartGame(stageId, {});
            // The clear is applied only when the server's answer arrives, from the data in that
            // answer. Settling after each run lets this happen before the next one starts.
            DungeonController().EndGame(DungeonController::Won, [](const EndGameResPacket& answer) {
                DungeonController().ClearDungeon(answer.returnData);
            });
            Settle();
        }
    }

    void OpenQuest() { Do("tap QuestSummaryView.buttonMainQuest \n seconds 0.5"); }

    // Whatever follows the completion popup is left on screen for the caller to check.
    void HandIn()
    {
        Do(R"(until QuestNewPopup.buttonComplete
              tap QuestNewPopup.buttonComplete
              until QuestCompletePopup.closeButton
              tap QuestCompletePopup.closeButton)");
    }

    // Turns it down.
    void ExpectOffer(int package)
    {
        pilot->Until("PackagePopupView.buttonBuy");
        Settle();
        EXPECT_EQ(pilot->Text("PackagePopupView.labelBuy"), ShopController().GetSpotShop(package)->displayPrice);
        pilot->Tap("PackagePopupView.closeButton");
        // The quest popup must have stayed open beneath the offer.
        EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "QuestNewPopup"));
    }

    // The row is looked up at each call, since the popup is closed and opened again between uses.
    // It fails if no quest popup with a row is open.
    static QuestSlotBox& FirstRow()
    {
        return *pilot::Target::Require("QuestSlotBox[0]").GetObject().Get<QuestSlotBox>();
    }
    static int Order() { return QuestController().GetCurrentQuestOrder(); }
};

TEST_F(MainQuest, OneThatIsMetOpensWithTheTownAndPaysAfterItsKeyIsShown)
{
    // One cleared dungeon is enough to meet quest 8, so its popup opens without a tap.
    Begin(8, 1);
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "QuestNewPopup"));
    EXPECT_TRUE(IsShown("QuestSummaryView.spriteCheck"));
    EXPECT_THAT(pilot->Labels(), Contains("2-1"));

    HandIn();
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "QuestNewPopup", "KeyRewardEffect"));
    // The hand-in has been answered by now, but the stage stays locked until the key effect is
    // tapped away.
    EXPECT_TRUE(DungeonController().GetStageInfo(20006)->IsLock);
    Do("until KeyRewardEffect.clickPanel \n tap KeyRewardEffect.clickPanel");

    EXPECT_FALSE(DungeonController().GetStageInfo(20006)->IsLock);
    EXPECT_EQ(pilot->Text("QuestNewPopup.description"), ShownText("MAINQUEST_SUGGEST_9"));
    // The same popup has moved on to quest 9, which is not met yet, so there is nothing to hand
    // in.
    EXPECT_FALSE(pilot::Target::Require("QuestNewPopup.buttonComplete").IsReady());
    EXPECT_TRUE(IsShown("QuestSummaryView.spriteQuestion"));
    ExpectServerAgrees();
}

TEST_F(MainQuest, ARefusedHandInPaysNothingAndCanBeTriedAgain)
{
    Begin(8, 1);
    Refuse("ClearMainQuest");
    Tap("QuestNewPopup.buttonComplete");
    pilot->Until("NetworkAlertPopUp.resetButton");
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "QuestNewPopup", "NetworkAlertPopUp"));
    EXPECT_EQ(Order(), 8);

    // Lifts the refusal. Otherwise the second attempt would be turned down like the first.
    Refuse({});
    Tap("NetworkAlertPopUp.resetButton");
    EnterTown();
    HandIn();
    Tap("KeyRewardEffect.clickPanel");
    EXPECT_EQ(Order(), 9);
}

TEST_F(MainQuest, TheSecondIsMetThroughItsShortcutAndIsFollowedByTheStarterPackage)
{
    // No cleared dungeons and abilities at level 1, so that the quest is still to be met when the
    // test begins.
    Begin(2, 0, 1);
    OpenQuest();
    Do(R"(tap QuestSlotBox.dungeonMoveButton
          until CharInfoView.hPLvUpButton
          tap CharInfoView.hPLvUpButton
          until CharLevelPopUpView.levelUpButton
          tap CharLevelPopUpView.levelUpButton
          until CharLvUpCompletePopUp.closeButton
          tap CharLvUpCompletePopUp.closeButton)");
    // Closing the level-up message leads all the way back to the quest, with none of the character
    // screens left in between.
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "QuestNewPopup"));
    HandIn();
    ExpectOffer(ShopManager::StarterPackage);
    EXPECT_EQ(Order(), 3);
    ExpectServerAgrees();
}

TEST_F(MainQuest, TheFourteenthIsFollowedByTheSeniorPackage)
{
    Begin(14);
    EXPECT_FALSE(IsShown("TownMainView.btnPackage2"));
    // Two wins of this stage meet quest 14. The package button, hidden until then, appears with
    // the offer.
    WinStage(20011, 2);
    OpenQuest();
    HandIn();
    ExpectOffer(ShopManager::SeniorPackage);
    EXPECT_TRUE(IsShown("TownMainView.btnPackage2"));
    ExpectServerAgrees();
}

TEST_F(MainQuest, APackageThatIsNoLongerForSaleIsNotOffered)
{
    Begin(14);
    // Taken out of the client's shop before the quest is met. The quest must still be paid and
    // followed by number 15.
    ShopController().RemoveSpotShopInfo(ShopController().GetSpotShop(ShopManager::SeniorPackage)->gamePid);
    WinStage(20011, 2);
    OpenQuest();
    HandIn();
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "QuestNewPopup"));
    EXPECT_EQ(Order(), 15);
}

TEST_F(MainQuest, TheTenthCountsClearsAndIsFollowedByTheReviewPrompt)
{
    Begin(10);
    OpenQuest();
    // The quest popup stays open during the runs, so its counter has to follow each win: 2/3 after
    // these, and complete after one more.
    WinStage(FirstStage, 2);
    EXPECT_THAT(pilot->Text("QuestSlotBox.infoLabel"), testing::EndsWith("(2/3)"));
    WinStage(FirstStage, 1);
    HandIn();
    pilot->Until("SdkDialog.okButton");
    EXPECT_EQ(pilot->Text("SdkDialog.labelBody"), ShownText("SDK_REVIEW_BODY"));
    pilot->Tap("SdkDialog.okButton");
    EXPECT_EQ(Order(), 11);
    ExpectServerAgrees();
}

TEST_F(MainQuest, TheLastClosesThePopupAndLeavesTheBoardBare)
{
    Begin(25);
    HandIn();
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView"));
    EXPECT_FALSE(IsShown("QuestSummaryView.spriteSpeechBox"));

    ExpectServerAgrees();
    Settle();
    // Looked at a second time after the server check, so that the bubble cannot come back once
    // things have settled.
    EXPECT_FALSE(IsShown("QuestSummaryView.spriteSpeechBox"));
    OpenQuest();
    // With no quest left, the same button brings up a message in place of the quest popup.
    EXPECT_EQ(pilot->Text("CommonAlertPopUp.labelBody"), ShownText("MAINQUEST_ENDTEXT"));
}

TEST_F(MainQuest, EveryQuestFitsThePopupInBothLanguages)
{
    Begin(2, 0, 1);
    OpenQuest();
    for (const char* language : {"en", "ko"}) {
        // The language changes while the popup is open, and setting the next quest has to fill it
        // with the new texts.
        MV::Language::TextLoader::SetLanguage(language);
        for (const auto& quest : MV::Table::MainQuestTableLoader::Instance().ToList()) {
            QuestManager::Instance().SetMainQuest(quest.IDNum);
            pilot->Frames(2);
            EXPECT_EQ(pilot->Text("QuestNewPopup.description"), ShownText(quest.iDialogueSuggest));
            // A brace would be a placeholder left unfilled, and an underscore a text key shown in
            // place of its text.
            EXPECT_THAT(pilot->Labels(), Not(Contains(testing::ContainsRegex("[{_]"))));
        }
    }
}

TEST_F(MainQuest, EachKindOfRequirementLeadsWhereItCanBeMet)
{
    // One requirement and what its row should do: the text it contains, the button that leads on,
    // the screen that opens, and whether the quest popup stays open beneath. The world map takes
    // its place, other screens lie over it.
    struct Case {
        QuestType type;
        int id;
        int value;
        std::string text;
        std::string button;
        std::string screen;
        bool keepsQuestOpen = true;
    };
    const std::string go = "dungeonMoveButton";
    const Case cases[] = {
        {QuestType::StageClear, 20002, 4, "Pippa's Tunnel ×4", go, "WorldMapStep2", false},
        {QuestType::StageClearedFirst, 20003, 1, "Mossy Mine, floor 3", go, "WorldMapStep2", false},
        {QuestType::RequestItem, 1101, 2, "", "dungeonButton", "DungeonShortcutPopup"},
        {QuestType::LevelUpWorker, 20002, 3, "Pippa to Lv.3", go, "DungeonHeroView"},
        {QuestType::UpPlayerHPLv, 2, 2, "your HP ×2", go, "CharInfoView"},
        {QuestType::UpPlayerSPDLv, 1, 1, "your speed ×1", go, "CharInfoView"},
        {QuestType::AnyStageClear, 5, 5, "(0/5)", go, "WorldMapView", false},
        {QuestType::LevelUpAnyWorker, 2, 2, "any hero to Lv.2", go, "DungeonHeroView"},
        {QuestType::PlayerHPLv, 12, 12, "HP to Lv.12", go, "CharInfoView"},
        {QuestType::PlayerSPDLv, 11, 11, "speed to Lv.11", go, "CharInfoView"},
        {QuestType::ItemIsInInvenCheck, 2001, 1, "Have in your bag", "craftButton", "ForgeNewView"},
        {QuestType::ArtifactEquipCheck, 1, 1, "Equip an artifact", go, "ArtifactInfoView"},
        {QuestType::TombStageClearedFirst, 101, 3, "floor 3", go, "TombDifficultySelect"},
    };

    Begin(0, 2);
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.type));
        OpenQuest();
        QuestUIData requirement;
        requirement.Type = each.type;
        requirement.RequestID = each.id;
        requirement.RequestValue = each.value;

        // The same row is first shown as met and then as open, so the tick and the button have to
        // switch back as well as on.
        requirement.IsClear = true;
        FirstRow().SetInfo(requirement);
        EXPECT_TRUE(IsShown("QuestSlotBox[0].completeMarkSprite"));
        EXPECT_FALSE(IsShown("QuestSlotBox[0]." + each.button));

        requirement.IsClear = false;
        FirstRow().SetInfo(requirement);
        pilot->Frames();
        EXPECT_FALSE(IsShown("QuestSlotBox[0].completeMarkSprite"));
        EXPECT_THAT(pilot->Text("QuestSlotBox[0].infoLabel"), HasSubstr(each.text));
        pilot->Tap("QuestSlotBox[0]." + each.button);
        pilot->Until(each.screen);
        // Exactly one, so a shortcut that opened its screen twice would fail.
        EXPECT_EQ(std::ranges::count(pilot->Popups(), each.screen), 1);
        EXPECT_EQ(std::ranges::count(pilot->Popups(), "QuestNewPopup"), each.keepsQuestOpen ? 1 : 0);
        Settle();
        // Goes back until the town alone is left, as the next case starts by tapping the quest
        // board.
        while (pilot->Popups().size() > 1)
            pilot->Back();
    }
}

TEST_F(MainQuest, ARequirementThatTheTablesLackIsDamagedContentAndShowsItsTextAlone)
{
    Begin(0, 1);
    OpenQuest();
    for (const QuestType type : {QuestType::StageClear, QuestType::LevelUpWorker, QuestType::ItemIsInInvenCheck,
                                 QuestType::TombStageClearedFirst}) {
        QuestUIData requirement;
        requirement.Type = type;
        // An id that these tables do not have. The row must keep its text and hide the shortcut,
        // which would have nowhere to lead.
        requirement.RequestID = 7;
        FirstRow().SetInfo(requirement);
        EXPECT_TRUE(IsShown("QuestSlotBox[0].infoLabel"));
        EXPECT_FALSE(IsShown("QuestSlotBox[0].dungeonMoveButton"));
    }
    EXPECT_TRUE(DataFault::HasOccurred());
}

} // namespace
