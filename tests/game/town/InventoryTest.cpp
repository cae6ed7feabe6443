/*
 * Plays the bag screen: selling from a stack, enlarging the bag, and following an item to its
 * recipe or to a stage that drops it. A test arrives with chosen holdings and taps through the
 * popups, and the popup stack is checked where one screen should close others. Selling and
 * enlarging are followed down to the gold and then compared with the server, except where the two
 * are made to differ on purpose. The last test leaves the screens aside and puts a single icon
 * through its kinds.
 */
#include "engine/ui/Label.h"
#include "engine/ui/UIRoot.h"
#include "foundation/resources/MVResource.h"
#include "foundation/text/Texts.h"
#include "gamestate/dungeon/StageUIData.h"
#include "tests/game/town/WorkshopTest.h"
#include "town/items/DungeonShortcutPopup.h"
#include "town/items/InventoryItem.h"

using testing::ElementsAre;

namespace {

using InventoryTest = WorkshopTest;

TEST_F(InventoryTest, SellsPartOfAStackAndThenAll)
{
    Arrive(R"({"101": 0, "1101": 3, "1102": 1})");
    // The price is read before the sale and covers the whole amount chosen. The sale ends in an
    // alert that has to be closed before the next tap.
    const auto sell = [this](std::string_view price) {
        Tap({"InventoryView.sellBtn"});
        EXPECT_EQ(pilot->Text("SellItemPopUp.itemPriceLabel"), price);
        Tap({"SellItemPopUp.sellButton"});
        Acknowledge(TextOf("INVEN_SELL_010"));
    };
    // Opened twice, and one question declined: no button may count double.
    Tap({"TownMainView.btnInventory", "InventoryItem[1]", "InventoryView.closeButton", "TownMainView.btnInventory",
         "InventoryView.sellBtn", "SellItemPopUp.closeButton", "InventoryView.minusBtn"});
    // The minus button was just tapped at 1, and the amount does not go below it.
    Do("expect InventoryView.itemAmt 1");
    // From 1 the amount rises to 2 and 3 and stops at the stack's 3; one less is 2, at 15 each.
    // Without the stop it would be 3 and cost 45.
    Tap({"InventoryView.plusBtn", "InventoryView.plusBtn", "InventoryView.plusBtn", "InventoryView.minusBtn"});
    sell("30");
    Do("expect InventoryItem[0].itemCount 1 \n expect InventoryView.itemAmt 1 \n expect InventoryView.itemCount 2 / "
       "40");

    // This takes the last log, so the selection has to move on to the herb.
    sell("15");
    EXPECT_EQ(pilot->Text("InventoryView.itemName"), ItemBaseUIData(Herb, 1).ItemName);
    EXPECT_TRUE(IsShown("InventoryItem[0].selectedSprite"));

    sell("20");
    EXPECT_TRUE(IsShown("InventoryView.emptyLabel"));
    EXPECT_EQ(SpriteOf("InventoryView.detailItem.itemSprite"), "item_blank");
    Do("press InventoryView.detailItem");
    EXPECT_FALSE(IsShown("DescriptionTooltip")) << "the empty icon names the item that was sold";
    Do("release");
    for (const auto* button : {"InventoryView.sellBtn", "InventoryView.plusBtn", "InventoryView.minusBtn"})
        EXPECT_FALSE(IsEnabled(button)) << button;
    // 30 + 15 + 20, on top of nothing.
    EXPECT_EQ(Held(TypeCurrency::Gold), 65);
    ExpectServerAgrees();
}

TEST_F(InventoryTest, GrowsUntilTheGoldRunsOut)
{
    // Gold for the first enlargement, 500, but not for the second, and one item more than the
    // first bag holds.
    Arrive(R"({"101": 1699, "1101": 41})");
    const auto room = [] { return The<Label>("InventoryView.itemCount").Text(); };
    Tap({"TownMainView.btnInventory"});
    // Over the limit the count is red; with room for 60 the same 41 turns green.
    EXPECT_EQ(room(), "[ff0000]41[ffffff] / 40");
    Tap({"InventoryView.upgradeBtn"});
    Do("expect InventoryUpgrade.upgradeInfo 40 > 60 \n expect InventoryItem.itemNeedCount 500");
    EXPECT_TRUE(IsShown("InventoryItem.completeMark"));
    Tap({"InventoryUpgrade.upgradeBtn"});
    Acknowledge(TextOf("INVEN_006", 20));
    EXPECT_EQ(room(), "[00ff00]41[ffffff] / 60");

    Tap({"InventoryView.upgradeBtn"});
    // The mark gives way to this background when the gold does not suffice.
    EXPECT_TRUE(IsShown("InventoryItem.completeBackground"));
    Tap({"InventoryUpgrade.upgradeBtn"});
    Acknowledge(TextOf("CHAR_LVUP_NEEDGOLD_DES"));
    // Running short closes the upgrade popup as well, and leaves the 1199 untouched.
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "InventoryView"));
    EXPECT_EQ(Held(TypeCurrency::Gold), 1199);
    ExpectServerAgrees();
}

TEST_F(InventoryTest, StopsAtTheLargestBag)
{
    // Level 5 is one step below the largest bag: the first upgrade succeeds, and the next tap gets
    // only a message.
    Arrive(R"({"101": 9000})", 5);
    Tap({"TownMainView.btnInventory", "InventoryView.upgradeBtn", "InventoryUpgrade.upgradeBtn",
         "CommonAlertPopUp.closeButton", "InventoryView.upgradeBtn"});
    Acknowledge(TextOf("CHAR_MAX_BTN"));
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "InventoryView"));
}

TEST_F(InventoryTest, StaysAsItIsWhenTheServerRefuses)
{
    Arrive(R"({"101": 0})");
    // Added on the game's side alone. The screen thinks the upgrade can be paid, while the server
    // knows of no gold and refuses. That is also why this test does not end by comparing the two.
    InventoryManager::Instance().Add(TypeCurrency::Gold, 500);
    Tap({"TownMainView.btnInventory", "InventoryView.upgradeBtn", "InventoryUpgrade.upgradeBtn"});
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "InventoryView", "InventoryUpgrade", "CommonAlertPopUp",
                                             "NetworkAlertPopUp"));
    EXPECT_THAT(pilot->Labels(), testing::Contains(TextOf("fail")));
    EXPECT_EQ(InventoryController().Level(), 1);
}

TEST_F(InventoryTest, AnItemLeadsToItsRecipe)
{
    Arrive(R"({"2002": 1})");
    Tap({"TownMainView.btnInventory", "InventoryView.detailItem"});
    EXPECT_FALSE(IsShown("ItemDetailPopup.dungeonButton"));
    Do("press InventoryItem");
    EXPECT_EQ(pilot->Text("DescriptionTooltip.descLabel"), ItemBaseUIData(5002, 1).ItemName);
    Do("release");
    // Holding an item only names it: nothing new opens when it is let go.
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "InventoryView", "ItemDetailPopup"));

    Tap({"ItemDetailPopup.makeButton"});
    // The bag and the detail popup are both gone, so closing the forge leads to the hub.
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "ForgeNewView"));
    EXPECT_EQ(SpriteOf("ForgeNewView.craftItemSprite"), "item_copper_ingot");
}

TEST_F(InventoryTest, AnItemLeadsToAStageThatDropsIt)
{
    Arrive(R"({"1103": 1, "1505": 1})");
    Tap({"TownMainView.btnInventory", "InventoryItem[1]", "InventoryView.detailItem", "ItemDetailPopup.dungeonButton"});
    EXPECT_TRUE(IsShown("DungeonShortcutPopup.noDungeonLabel"));
    Tap({"DungeonShortcutPopup.closeButton", "ItemDetailPopup.closeButton", "InventoryItem[0]",
         "InventoryView.detailItem"});
    EXPECT_FALSE(IsShown("ItemDetailPopup.makeButton"));
    Tap({"ItemDetailPopup.dungeonButton"});
    EXPECT_FALSE(IsShown("DungeonShortcutPopup.noDungeonLabel"));

    // The lock is set by hand on the second box, so the test does not depend on how far the player
    // has come.
    DungeonShortcutUIData locked;
    locked.IsOpen = locked.IsLock = true;
    The<DungeonShortcutBox>("DungeonShortcutBox[1]").SetUI(locked);
    Tap({"DungeonShortcutBox[1].button"});
    Acknowledge(TextOf("WMAP_LOCKED"));

    Tap({"DungeonShortcutBox[0].button"});
    pilot->Until("WorldMapStep2");
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "WorldMapView", "WorldMapStep2"));
    // The stage that opens does offer the ore that was looked up.
    EXPECT_EQ(SpriteOf("StageSelectRewardSlot[0].rewardItemSprite"), "item_copper_ore");
}

TEST_F(InventoryTest, AnIconShowsWhatItsKindCallsForAndNothingOfTheLast)
{
    using enum InventoryItem::ItemType;
    // Two logs are held throughout. An empty slot means that the background is hidden, and tells
    // whether a tap on the icon has a handler.
    const struct {
        InventoryItem::ItemType kind;
        int count;
        std::vector<std::string> texts;
        std::string_view slot;
        bool tells;
    } cases[] = {{upgrade, 3, {"[ff0000]2[-]/3"}, "itembox", false},
                 {upgrade, 2, {"2/2"}, "itembox", false},
                 {basic, 3, {}, "itembox", true},
                 {reward, 3, {"3"}, "wd_itemboxs", false},
                 {quest, 3, {"[ff0000]2[-]/3"}, "", false},
                 {itemKey, 3, {"2-1"}, "wd_itemboxs", false},
                 {inventoryMakePossible, 3, {}, "", true},
                 {inventory, 3, {"3"}, "itembox", false}};
    Arrive(R"({"1101": 2})");
    // One icon serves all the cases in turn, so a text, background or handler left over from the
    // case before shows up as a failure.
    auto& icon = *MVResource::Instantiate<InventoryItem>(&UIRoot::Instance().GetObject(), InventoryItem::Path);
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.kind));
        // The key's text is passed every time, but only itemKey may show it.
        icon.SetItem({OakLog, each.count}, each.kind, "2-1");
        std::vector<std::string> texts;
        for (const Label* label : icon.GetObject().GetAllInChildren<Label>())
            texts.push_back(label->Text());
        EXPECT_EQ(texts, each.texts);
        const auto* slot = "InventoryItem.backgroundSprite";
        EXPECT_EQ(IsShown(slot) ? SpriteOf(slot) : "", each.slot);
        EXPECT_EQ(!icon.OnClick().IsEmpty(), each.tells);
    }
}

} // namespace
