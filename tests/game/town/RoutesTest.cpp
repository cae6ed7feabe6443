/*
 * Checks which screens open above the town's hub, both by its buttons and by the page that a run
 * asks for through IngameDungeonContoller. Screens lists the open popups by template name, and the
 * tests compare that list after a tap, a reload or an entry into town. A requested page is used up
 * when it opens, but a quest that is ready goes first and leaves the request in place.
 */
#include "foundation/popups/MonoPopupBehaviour.h"
#include "foundation/scenes/MVSceneManager.h"
#include "gamestate/dungeon/IngameDungeonContoller.h"
#include "tests/game/support/GameTest.h"

namespace {

using Names = std::vector<std::string>;

class RoutesTest : public GameTest {
protected:
    // The templates of the screens above the hub, bottom first, without their folders.
    static Names Screens()
    {
        Names names;
        for (const MonoPopupBehaviour* popup : MonoPopupBehaviour::PopupList())
            names.push_back(std::filesystem::path(popup->GetObject().Name()).filename());
        // The hub is the first popup in the list, so it must be open before this is called.
        names.erase(names.begin());
        return names;
    }

    // The request is read as the town loads, so it has to be set before this; the second gives the
    // page time to open.
    void ReloadTown()
    {
        MVSceneManager::Instance().ReloadScene();
        pilot->Seconds(1);
    }
};

TEST_F(RoutesTest, EachButtonOpensItsScreenAndTheBackKeyReturnsToTheHub)
{
    Launch({.player = "midgame"});
    EnterTown();
    const std::pair<std::string, std::string> routes[] = {
        {"TownMainView.btnForge", "UIForgeNew"},
        {"TownMainView.btnDungeon", "UIWorldMap"},
        {"TownMainView.btnInventory", "UIInventoryPopup"},
        {"TownMainView.btnDungeonHero", "UIDungeonEnterPopUp"},
        {"TownMainView.btnPost", "UIPostBox"},
        {"TownMainView.btnPlyerInfo", "UICharInfo"},
        {"TownMainView.btnShop", "UIPanelShopView"},
        {"TownMainView.btnOption", "UIOptionPopUp"},
        {"TownMainView.btnPackage1", "UIPackagePopUp"},
        {"CurrencyView.energyPlusBtn", "UIPanelShopView"},
        {"TownMainView.btnTomb", "UITombDifficultySelectPoPUP"},
    };
    for (const auto& [button, screen] : routes) {
        pilot->Until(button);
        pilot->Tap(button);
        pilot->Seconds(1);
        // Just the lowest screen is compared with the route, since a screen may open another above
        // itself. The presses of the back key are limited to the number of screens found, so one
        // that does not close fails the check below instead of looping forever.
        const Names opened = Screens();
        ASSERT_FALSE(opened.empty()) << button;
        EXPECT_EQ(opened.front(), screen);
        // The heroes' screen opens its detail page above itself.
        for (std::size_t i = 0; i < opened.size() && !Screens().empty(); ++i)
            Do("back \n seconds 1");
        ASSERT_EQ(Screens(), Names{}) << button;
    }
}

TEST_F(RoutesTest, ThePageThatARunAskedForOpensOnce)
{
    Launch({.player = "midgame"});
    EnterTown();
    Do("until TownMainView.btnTomb \n tap TownMainView.btnTomb \n until TombDifficultySelect.BtnArray[0] \n"
       "tap TombDifficultySelect.BtnArray[0] \n seconds 3");
    IngameDungeonContoller::SetSelectedDungeonID(20007);

    const std::pair<ReturnTownType, Names> pages[] = {
        {ReturnTownType::Worldmap, {"UIWorldMap", "UIStageSelect"}},
        {ReturnTownType::Tombmap, {"UITombScroll"}},
        {ReturnTownType::Forge, {"UIWorldMap", "UIForgeNew"}},
    };
    for (const auto& [page, screens] : pages) {
        IngameDungeonContoller::SetTownType(page);
        ReloadTown();
        EXPECT_EQ(Screens(), screens);
        // Nothing was asked for since the last load, so a page that opened again would show that
        // the request was kept.
        ReloadTown();
        EXPECT_EQ(Screens(), Names{});
    }
}

TEST_F(RoutesTest, AQuestThatIsReadyComesBeforeThePageWhichKeeps)
{
    // The first main quest asks for the first stage.
    Launch({.player = Json::Object({{"nickname", "Ready"}, {"clearedStages", 1}, {"mainQuestOrder", 1}})});
    // Set before the town is entered, so that quest and page compete for the same load.
    IngameDungeonContoller::SetTownType(ReturnTownType::Forge);
    EnterTown();
    pilot->Seconds(1);
    EXPECT_EQ(Screens(), Names{"UIPanelQuestPoPUpNew"});
    // The forge has not been opened, so its request must still be there for a later load.
    EXPECT_EQ(IngameDungeonContoller::townType(), ReturnTownType::Forge);
}

} // namespace
