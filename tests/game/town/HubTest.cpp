#include "corv/ResultAPI.h"
#include "engine/scene/World.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/PlayerOption.h"
#include "foundation/scenes/MVSceneManager.h"
#include "foundation/tables/QuestTables.h"
#include "foundation/text/Texts.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/dungeon/IngameDungeonContoller.h"
#include "gamestate/inventory/InventoryController.h"
#include "gamestate/quests/QuestManager.h"
#include "gamestate/shop/ShopManager.h"
#include "standin/sdk/Sdk.h"
#include "standin/server/Server.h"
#include "tests/game/support/GameTest.h"
#include "town/hub/TownMainView.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HubTest : public GameTest {
protected:
    // Waits for the loading popup to go, as it would otherwise still be over the hub when the
    // first tap comes.
    void Begin(const Setup& setup = {.player = "midgame"})
    {
        Launch(setup);
        EnterTown();
        pilot->UntilGone("UILoadingPopup");
    }

    static Setup PlayerWith(std::string_view description) { return {.player = Json::Parse(description)}; }

    // The field must exist in the view and report its visibility: the result of Find is used
    // without a check.
    bool Shows(const std::string& field) const { return pilot->Get("TownMainView." + field).Find("visible")->AsBool(); }
    std::string Alert() const { return pilot->Text("CommonAlertPopUp.labelBody"); }

    // A command by its name, or any other request by its path.
    void Refuse(const std::string& request)
    {
        // The hook holds its own copy of the name because it runs long after this call has
        // returned. It stays in force until another is set.
        pilot->GetGame().Server()->SetFaultHook([request](const standin::Exchange& each) {
            const bool isRefused = each.command == request || each.path == request;
            return standin::Fault{isRefused ? standin::Fault::Refuse : standin::Fault::None};
        });
    }
};

TEST_F(HubTest, TheBackdropFollowsTheLastClearedStage)
{
    int dungeons = 0;
    for (const std::string lobby : {"LobbyGreen", "LobbyBlue", "LobbyYellow", "LobbyWhite", "LobbyRed"}) {
        // The game has to be down before its data is removed; otherwise the next player would
        // start on the progress of the one before. The count of cleared dungeons runs from 1 for
        // LobbyGreen to 5 for LobbyRed.
        Quit();
        std::filesystem::remove_all(folder.Path() / "data");
        Begin({.player = Json::Object({{"nickname", "Rover"}, {"clearedDungeons", ++dungeons}})});
        EXPECT_NE(World::Find("Map/Lobby/" + lobby), nullptr) << lobby;
        EXPECT_FALSE(Shows("panelBlack"));
        // What is missing is only noticed when it is drawn.
        pilot->Shot(folder.Path() / "town.png");
    }
}

TEST_F(HubTest, TheBackKeyAsksBeforeLeavingWithOrWithoutThePlatformsDialog)
{
    Begin();
    Do("back \n until SdkDialog.cancelButton \n tap SdkDialog.cancelButton \n frames 5");
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView"));
    EXPECT_FALSE(Application::Instance().IsQuitRequested());

    // With the platform's dialog failing, the game asks by its own alert. There anotherButton
    // declines and closeButton is the one that quits.
    pilot->GetGame().Sdk().Fail("Promotion.showExit", CorvResult::CANCELED, 2);
    Do("back \n until CommonAlertPopUp.anotherButton");
    EXPECT_EQ(Alert(), TextOf("COM_EXIT"));
    Do("tap CommonAlertPopUp.anotherButton \n back \n until CommonAlertPopUp.closeButton");
    EXPECT_FALSE(Application::Instance().IsQuitRequested());
    pilot->Tap("CommonAlertPopUp.closeButton");
    EXPECT_TRUE(Application::Instance().IsQuitRequested());

    // The quit request of the first half would satisfy the last check, so the game is started
    // afresh.
    Relaunch();
    EnterTown();
    Do("until TownMainView.btnNews \n back \n until SdkDialog.okButton \n tap SdkDialog.okButton");
    pilot->Until([] { return Application::Instance().IsQuitRequested(); }, "the end", 1);
}

TEST_F(HubTest, TheNewsNeedAPhoneAndAConnection)
{
    Begin();
    Do("tap TownMainView.btnNews \n until SdkDialog.okButton \n tap SdkDialog.okButton \n frames 5");
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView"));

    Refuse("/check.php");
    Do("tap TownMainView.btnNews \n until CommonAlertPopUp.closeButton");
    EXPECT_EQ(Alert(), TextOf("ERROR_NETWORK_CONNECT_HEADER"));
    pilot->Back();

    // No request bears this name, so the new hook lets everything through again. The alert that
    // follows can then only come from the platform.
    Refuse("nothing");
    Platform::Instance().kind = PlatformKind::Desktop;
    pilot->Tap("TownMainView.btnNews");
    EXPECT_EQ(Alert(), TextOf("ERROR_NETWORK_CONNECT_HEADER"));
}

TEST_F(HubTest, WhatIsLockedNamesTheStageThatOpensIt)
{
    Begin(PlayerWith(R"({"nickname": "Novice", "clearedStages": 1, "holdings": {"302": 2}})"));
    EXPECT_EQ(pilot->Get("TownMainView.btnTomb").Find("sprite")->AsString(), "icon_gotombLocked");
    pilot->Tap("TownMainView.btnTomb");
    const DungeonController dungeons;
    // Only the stage's name and number are looked for, as the sentence around them may change.
    EXPECT_THAT(Alert(),
                HasSubstr(Format("{0} {1}", TextOf(dungeons.GetTombOpenDungeon()), dungeons.GetTombOpenStageNum())));
    Do("back \n tap TownMainView.btnGiftBox");
    EXPECT_EQ(Alert(), dungeons.GetGiftBoxOnMessage());

    // Holding tickets does not open the box: the stage decides, and the sprite stays off.
    EXPECT_GT(InventoryController().GiftBoxTicket().Count(), 0);
    EXPECT_TRUE(Shows("spriteGiftBoxOff"));
    EXPECT_FALSE(Shows("spriteGiftBoxOn"));
    EXPECT_FALSE(Shows("artifactTicketSprite"));
}

TEST_F(HubTest, ARefusedTombEntryLeadsBackToTheTitle)
{
    Begin();
    // Matched as a command, not as a path.
    Refuse("EnterTomb");
    Do("tap TownMainView.btnTomb \n until NetworkAlertPopUp.resetButton \n tap NetworkAlertPopUp.resetButton");
    pilot->UntilScene("TitleScene");
}

TEST_F(HubTest, TheFreeGiftBoxComesBackAfterItsTime)
{
    Begin();
    // The second round shows that the wait starts anew after each box.
    for (int box = 0; box < 2; ++box) {
        EXPECT_TRUE(Shows("spriteGiftBoxOn"));
        Do("tap TownMainView.btnGiftBox \n until GiftBoxPopup \n seconds 4 \n back \n until gone GiftBoxPopup");
        // Counted from the tap, 4 seconds with the popup, the skip and 2 more make 4 less than the
        // full wait, so the box is still off. Another 10 seconds carry the clock past the end.
        pilot->Skip(ConfigManager::Instance().Option()->giftBoxRemainSec - 10);
        pilot->Seconds(2);
        EXPECT_TRUE(Shows("spriteGiftBoxOff"));
        pilot->Seconds(10);
        EXPECT_EQ(InventoryController().GiftBoxTicket().Count(), 1);
    }
    ExpectServerAgrees();
}

TEST_F(HubTest, TheShopsBadgeShowsATicketOrAFreeBox)
{
    Begin();
    // Cleared first, as a free box would keep the badge up by itself and hide what the ticket
    // does.
    ShopManager::Instance().IsFreeTicket = false;
    InventoryManager::Instance().Add(TypeCurrency::ArtifactTicket, 1);
    EXPECT_TRUE(Shows("artifactTicketSprite"));
    InventoryManager::Instance().Remove(TypeCurrency::ArtifactTicket, InventoryController().ArtifactTicket().Count());
    EXPECT_FALSE(Shows("artifactTicketSprite"));
    ShopManager::Instance().IsFreeTicket = true;
    // Setting the flag is a plain assignment, so the view is told to look again.
    TownMainView::Find()->ArtifactNewSprite(0);
    EXPECT_TRUE(Shows("artifactTicketSprite"));
}

TEST_F(HubTest, ThePackagesWaitForTheirMainQuests)
{
    Begin();
    struct Case {
        int order;
        bool starter, senior;
    };
    // The pairs stand on both sides of each threshold: the starter package appears between 1 and
    // 2, the senior one between 14 and 15.
    for (const auto [order, starter, senior] :
         {Case{1, false, false}, {2, true, false}, {14, true, false}, {15, true, true}}) {
        const auto& quests = MV::Table::MainQuestTableLoader::Instance().ToList();
        // The manager wants the quest's ID, so it is looked up by its order. The order must be in
        // the table, as the result is used unchecked.
        QuestManager::Instance().SetMainQuestID(
            std::ranges::find(quests, order, &MV::Table::MainQuestTableInfo::iOrder)->IDNum);
        TownMainView::Find()->CheckPackageIcon();
        EXPECT_EQ(Shows("btnPackage1"), starter) << order;
        EXPECT_EQ(Shows("btnPackage2"), senior) << order;
    }
    // Quest 15 would still show the starter package; without its shop entry it goes.
    ShopManager::Instance().SetShopInfo(ShopManager::StarterPackage, std::nullopt);
    TownMainView::Find()->CheckPackageIcon();
    EXPECT_FALSE(Shows("btnPackage1"));
}

TEST_F(HubTest, TheResetEmptiesTheStoresAndRestoresTheOptions)
{
    Begin();
    PlayerOption::SetOption(PlayerOption::Option::Sound, "off");
    PlayerOption::Save();
    TownMainView::Find()->OnButtonReset();
    pilot->Seconds(2);
    EXPECT_EQ(InventoryController().Gold().Count(), 0);
    EXPECT_FALSE(DungeonController().isFirstStageClear());
    // Reads the options back from the store, so the check covers what was saved and not just what
    // is in memory.
    PlayerOption::Load();
    EXPECT_FALSE(PlayerOption::IsOff(PlayerOption::Option::Sound));
}

} // namespace
