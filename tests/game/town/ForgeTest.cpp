/*
 * Plays the forge screen from the outside: a test arrives in the town with chosen holdings, opens
 * the forge, picks a recipe, crafts, and then reads sprites, labels, popups and the amounts held.
 * The view is entered from the hub, from a hero's screen or through OpenAt, which can bring a
 * recipe and a quest with it. What was tapped before decides what is shown next, so the order of
 * taps within a test matters. Two of the tests that spend gold also ask whether the server agrees
 * with the result.
 */
#include "engine/render/Graphics.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "foundation/text/Texts.h"
#include "tests/game/town/WorkshopTest.h"
#include "town/forge/ForgeNewView.h"
#include "town/items/InventoryItem.h"

using testing::ElementsAre;

namespace {

class ForgeTest : public WorkshopTest {
protected:
    // Returns the label's string with its colour codes, so a test can tell a red amount from a
    // green one.
    static std::string MarkedUp(std::string_view label) { return The<Label>(label).Text(); }

    // Needs a chosen recipe that can be made and paid for. It also closes the completion popup, so
    // the next tap reaches the screen beneath.
    void Craft() { Tap({"ForgeNewView.craftButton", "CompletePopUpView.closeButton"}); }

    void ExpectRecipe(std::string_view tab, std::string_view sprite)
    {
        EXPECT_TRUE(IsShown(Format("ForgeNewView.{0}/highlight", tab))) << tab;
        EXPECT_EQ(SpriteOf("ForgeNewView.craftItemSprite"), sprite);
    }
};

TEST_F(ForgeTest, CraftsFromEachTab)
{
    // The materials are just enough for one of each product: at the end the bag counts four items,
    // the products themselves.
    Arrive(R"({"101": 1000, "1101": 1, "1102": 2, "1103": 1, "1104": 1, "1105": 2, "2002": 1})");
    Tap({"TownMainView.btnForge"});
    const std::pair<std::string_view, int> firstRecipes[] = {{"ForgeNewView.weaponButton", CopperSword},
                                                             {"ForgeNewView.armorButton", 4001},
                                                             {"ForgeNewView.accessoryButton", 5001},
                                                             {"ForgeNewView.goodsButton", HerbalTonic}};
    for (const auto& [tab, product] : firstRecipes) {
        SCOPED_TRACE(tab);
        Tap({tab});
        // A new tab starts with no recipe chosen, so the button stays off until one is tapped.
        EXPECT_FALSE(IsEnabled("ForgeNewView.craftButton"));
        Tap({"InventoryItem[0]", "ForgeNewView.craftButton"});
        EXPECT_EQ(pilot->Text("CompletePopUpView.itemNameLabel"), ItemBaseUIData(product, 1).ItemName);
        EXPECT_EQ(IsShown("CompletePopUpView.noCraftItemLabel"), product != HerbalTonic);
        Tap({"CompletePopUpView.closeButton"});
        EXPECT_EQ(Held(product), 1);
        EXPECT_TRUE(IsShown("ForgeNewView.craftDisableButton"));
    }
    EXPECT_EQ(InventoryController().Count(), 4);
    // The four fees add up to 240, which leaves 760.
    EXPECT_EQ(Held(TypeCurrency::Gold), 1000 - 80 - 70 - 60 - 30);
    ExpectServerAgrees();
}

TEST_F(ForgeTest, SaysWhatStandsInTheWay)
{
    // 42 items in a bag for 40, and the fee of a tonic.
    Arrive(R"({"101": 30, "1101": 1, "1102": 2, "1103": 2, "1505": 37})");
    Tap({"TownMainView.btnForge", "ForgeNewView.weaponButton", "InventoryItem[0]"});
    EXPECT_EQ(MarkedUp("ForgeNewView.materialList[0]/label"), "[ff0000]0/1[-]");
    EXPECT_EQ(MarkedUp("ForgeNewView.materialList[1]/label"), "[00ff00]1/1[-]");
    EXPECT_FALSE(IsShown("ForgeNewView.materialList[2]"));
    EXPECT_FALSE(IsShown("ForgeNewView.craftButton"));
    EXPECT_FALSE(IsEnabled("ForgeNewView.craftDisableButton"));

    Tap({"ForgeNewView.goodsButton", "InventoryItem[0]"});
    const Button& craftButton = The<Button>("ForgeNewView.craftButton");
    // A full bag does not dim the button; the tap tells. A tonic uses two herbs and adds one item,
    // so 42 would become 41, still over 40.
    EXPECT_EQ(craftButton.NormalColor(), Color());
    Tap({"ForgeNewView.craftButton"});
    Acknowledge(TextOf("FORGE_FULL"));

    // One log less makes the room; it sells for 15, and the ingot's fee is 40.
    Tap({"ForgeNewView.closeButton", "TownMainView.btnInventory", "InventoryView.sellBtn", "SellItemPopUp.sellButton",
         "CommonAlertPopUp.closeButton", "InventoryView.closeButton", "TownMainView.btnForge", "InventoryItem[0]"});
    Craft();
    Tap({"InventoryItem[1]"});
    // The button taken before the view was closed still serves, as the reopened view has the same
    // one. Of 45 gold the tonic took 30, and 15 is short of 40: the colour says so, yet the tap
    // must still work to give the reason.
    EXPECT_EQ(craftButton.NormalColor(), craftButton.DisabledColor());
    Tap({"ForgeNewView.craftButton"});
    Acknowledge(TextOf("COM_00005"));
    EXPECT_EQ(Held(CopperIngot), 0);
    ExpectServerAgrees();
}

TEST_F(ForgeTest, DrillsDownTwoMaterialsAndBack)
{
    Arrive("{}");
    // Goes from the recipe on show to that of its second material, which must itself be something
    // the forge can make.
    const auto drillDown = [this] { Tap({"ForgeNewView.materialList[1]", "ItemDetailPopup.makeButton"}); };
    Tap({"TownMainView.btnForge", "ForgeNewView.weaponButton", "InventoryItem[2]"});
    drillDown();
    drillDown();
    ExpectRecipe("goodsButton", "item_herbal_tonic");
    // The preview holds the product one step up the trail: staff, elixir, tonic. Each step back
    // moves both pictures up by one.
    EXPECT_EQ(SpriteOf("ForgeNewView.itemPreviewSprite"), "item_glow_elixir");
    Tap({"ForgeNewView.backButton"});
    ExpectRecipe("goodsButton", "item_glow_elixir");
    EXPECT_EQ(SpriteOf("ForgeNewView.itemPreviewSprite"), "item_coral_staff");
    Tap({"ForgeNewView.backButton"});
    ExpectRecipe("weaponButton", "item_coral_staff");
    // The first recipe comes back with its tab and its mark in the list, not just its picture.
    EXPECT_TRUE(IsShown("InventoryItem[2].selectedSprite"));
    EXPECT_FALSE(IsShown("ForgeNewView.backButton"));

    // Another recipe ends the trail, and so does leaving.
    drillDown();
    Tap({"InventoryItem[3]"});
    EXPECT_FALSE(IsShown("ForgeNewView.backButton"));
    drillDown();
    // The back key leaves the forge altogether, even with a trail open; only backButton walks the
    // trail.
    pilot->Back();
    Tap({"TownMainView.btnForge"});
    ExpectRecipe("goodsButton", "item_blank");
    EXPECT_FALSE(IsShown("ForgeNewView.backButton"));
    EXPECT_FALSE(IsShown("ForgeNewView.craftDisableButton"));
}

TEST_F(ForgeTest, ClosesOnceTheQuestThatLedThereIsMet)
{
    Arrive(R"({"101": 1000, "1102": 6})");
    QuestUIData quest;
    quest.RequestID = HerbalTonic;
    quest.RequestValue = 2;
    ForgeNewView::OpenAt(HerbalTonic)->SetQuestFootStep(quest);
    Craft();
    EXPECT_TRUE(IsShown("ForgeNewView"));
    Craft();
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView"));

    ForgeNewView::OpenAt(HerbalTonic)->SetQuestFootStep(quest);
    pilot->Frames();
    // Choosing a recipe by hand drops the quest, even when it is the same tonic. Otherwise this
    // craft would close the view, as two tonics are already held.
    Tap({"InventoryItem[0]"});
    Craft();
    EXPECT_TRUE(IsShown("ForgeNewView"));
}

TEST_F(ForgeTest, MakesWhatAHeroAsksFor)
{
    Arrive(R"({"101": 1000, "1102": 2})");
    Tap({"TownMainView.btnDungeonHero"});
    EXPECT_TRUE(IsShown("DungeonHeroDetailView.notEnoughItemObj"));
    Tap({"DungeonHeroDetailView.buttonForge"});
    // No recipe is tapped first: the hero's button has already chosen the one that is needed.
    Craft();
    Tap({"ForgeNewView.closeButton"});
    EXPECT_FALSE(IsShown("DungeonHeroDetailView.notEnoughItemObj"));
}

TEST_F(ForgeTest, ScrollsToTheRecipeAskedFor)
{
    Arrive("{}");
    // A log has no recipe, so the forge opens on its goods with nothing chosen.
    ForgeNewView::OpenAt(OakLog);
    pilot->Frames();
    ExpectRecipe("goodsButton", "item_blank");

    // The nine goods fit their shelf, so it is made to show one row.
    ScrollView& view = The<ScrollView>("ForgeNewView.scrollView");
    Object& window = view.GetObject();
    // The pivot goes first because it is worked out from the old height. For a window centred on
    // its pivot the top edge stays put: at 444 high the pivot becomes 1 - 222 / 148 = -0.5, and
    // 1.5 * 148 is again 222 above it.
    window.SetPivot({0.5F, 1.0F - window.Size().y / 2 / 148});
    window.SetSize({window.Size().x, 148});
    pilot->Back();
    ForgeNewView::OpenAt(2005);
    pilot->Frames(10);
    // One row down, the height of the window.
    EXPECT_NEAR(view.Offset(), 148, 0.01);
}

TEST_F(ForgeTest, IsCheapToDrawAndToOpenAgain)
{
    Arrive("{}");
    Tap({"TownMainView.btnForge", "InventoryItem[3]"});
    Graphics::Instance().Compose();
    EXPECT_LE(Graphics::Instance().Statistics().drawCalls, 30);

    const auto parts = [] {
        return The<ForgeNewView>("ForgeNewView").GetObject().GetAllInChildren<Component>(Search::All);
    };
    // Only addresses are compared, in no order: reopening must bring back the very same
    // components, with none added or lost.
    const std::vector<Component*> first = parts();
    Tap({"ForgeNewView.closeButton", "TownMainView.btnForge"});
    EXPECT_THAT(parts(), testing::UnorderedElementsAreArray(first));
}

} // namespace
