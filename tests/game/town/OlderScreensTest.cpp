/*
 * Drives the screens and widgets under town/older, which are created straight from their prefab
 * paths instead of being reached by taps through the town. A test arrives with chosen holdings,
 * makes a popup with Open or a widget with Place, fills it through SetInfo or a similar call, and
 * reads texts, sprites and visibility back through the pilot. Several tests fill the same object
 * twice, to show that nothing of the first filling stays behind.
 */
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRoot.h"
#include "foundation/resources/MVResource.h"
#include "foundation/text/Texts.h"
#include "gamestate/dungeon/StageUIData.h"
#include "tests/game/town/WorkshopTest.h"
#include "town/older/CharNotEnoughGoldPopUp.h"
#include "town/older/CharSkillView.h"
#include "town/older/CraftItemSlot.h"
#include "town/older/CreateItemView.h"
#include "town/older/DungeonHeroRewardSlot.h"
#include "town/older/ForgeView.h"
#include "town/older/InvenFullPopup.h"
#include "town/older/MaterialView.h"

using testing::ElementsAre;

namespace {

class OlderScreensTest : public WorkshopTest {
protected:
    // The popup type brings its own prefab path, so a call names just the type. The pause is as
    // long as the one Tap makes after a press.
    template <class Popup>
    Popup& Open()
    {
        Popup& popup = *MonoPopupBehaviour::Create<Popup>(Popup::Path);
        pilot->Seconds(0.4);
        return popup;
    }

    // On a blank popup, so that it can be pressed.
    template <class Row>
    Row& Place()
    {
        // Opens a further ForgeView per call, so widgets placed one after another lie on separate
        // popups with the latest on top.
        return *MVResource::Instantiate<Row>(&Open<ForgeView>().GetObject(), Row::Path);
    }
};

TEST_F(OlderScreensTest, TheForgeSortsAndBlocksItsRows)
{
    Arrive(R"({"101": 35, "1102": 2, "1103": 2, "2002": 1})");
    ForgeView& forge = Open<ForgeView>();
    EXPECT_EQ(pilot->Text("ForgeView.possibleQuestItemLabel"), "(0/0)");
    // The button of the tab in view is the disabled one: the forge starts on the quest items, and
    // after the tap below this button can be pressed again.
    EXPECT_FALSE(IsEnabled("ForgeView.questItemButton"));
    Tap({"ForgeView.weaponButton"});
    EXPECT_TRUE(IsEnabled("ForgeView.questItemButton"));
    EXPECT_EQ(The<Label>("ForgeView.weaponButton/label").Text(), "[ffec5d]Weapons[-]");
    EXPECT_FALSE(IsShown("CraftItemSlot"));

    // A sword without its log, an ingot without its fee, an elixir without anything, and a tonic.
    for (const int recipe : {9, 1, 3, 0})
        forge.CreateCraftList(recipe);
    pilot->Frames();
    std::vector<int> order;
    for (const Object* row : The<Grid>("ForgeView.gridView").SortedChildren())
        order.push_back(row->Get<CraftItemSlot>()->rwdItemID());
    // The rows were added as 3001, 2002, 2004, 2001, so this order comes from the grid's sorting.
    EXPECT_THAT(order, ElementsAre(HerbalTonic, CopperIngot, 2004, CopperSword));

    // The index in a target follows the order of creation, not the sorted grid: slot 0 is the
    // sword, which is sorted last, and its second material is the missing log.
    EXPECT_EQ(The<Label>("CraftItemSlot[0].materialButton[1]/label").Text(), "[ff0000]0[-]/1");
    EXPECT_EQ(pilot->Text("CraftItemSlot[0].craftButton"), TextOf("FORGE_009"));
    EXPECT_FALSE(IsEnabled("CraftItemSlot[0].craftButton"));
    EXPECT_TRUE(IsShown("CraftItemSlot[0].blockSprite"));
    CraftItemSlot& row = The<CraftItemSlot>("CraftItemSlot[0]");
    // Refills the sword's row with the tonic, for which everything is held, so the block has to go
    // and the check mark has to appear on the same object.
    row.SetInfo(ForgeController().GetItemUIDataFromCount(0));
    EXPECT_EQ(pilot->Text("CraftItemSlot[0].craftItemLabel"), ItemBaseUIData(HerbalTonic, 1).ItemName);
    EXPECT_EQ(pilot->Text("CraftItemSlot[0].craftButton"), TextOf("FORGE_008"));
    EXPECT_TRUE(IsShown("CraftItemSlot[0].checkSpriteList[0]"));
    EXPECT_FALSE(IsShown("CraftItemSlot[0].blockSprite"));

    Tap({"CraftItemSlot[3].craftButton", "CraftItemSlot[1].craftButton"});
    Acknowledge(TextOf("COM_00005"));
    EXPECT_EQ(Held(HerbalTonic), 0);
    // A material button opens the item view on that material, here the ore that the ingot is made
    // of.
    Tap({"CraftItemSlot[1].materialButton[0]"});
    EXPECT_EQ(SpriteOf("CreateItemView.itemSprite"), "item_copper_ore");
    pilot->Back();

    // Closing the completion popup fills the list anew for the chosen tab. That is still the
    // weapons tab, which had no rows of its own for this player, so the rows added by hand are
    // gone.
    row.CraftCompletePopUp();
    Tap({"CompletePopUpView.closeButton"});
    EXPECT_FALSE(IsShown("CraftItemSlot"));
    EXPECT_FALSE(IsEnabled("ForgeView.weaponButton"));
}

TEST_F(OlderScreensTest, TheItemViewRetracesItsSteps)
{
    Arrive("{}");
    CreateItemView& view = Open<CreateItemView>();
    // In this order: the arrow to the materials, the arrow to what the item is used for, and the
    // back button.
    const auto shown = [this] {
        return std::array{IsShown("CreateItemView.metarialItemArrow"), IsShown("CreateItemView.craftItemArrow"),
                          IsShown("CreateItemView.backButton")};
    };
    view.SetInfo(CopperOre);
    EXPECT_THAT(shown(), ElementsAre(false, true, false));
    view.SetInfo(CopperIngot);
    // Each SetInfo on an open view adds a step. After ore, ingot and sword, one press of the back
    // button returns to the ingot, with the ore as its preview.
    view.SetInfo(CopperSword);
    EXPECT_THAT(shown(), ElementsAre(true, false, true));
    Tap({"CreateItemView.backButton"});
    EXPECT_EQ(SpriteOf("CreateItemView.itemSprite"), "item_copper_ingot");
    EXPECT_EQ(SpriteOf("CreateItemView.itemPreviewSprite"), "item_copper_ore");
    Do("expect InventoryItem[0].itemCount 0/2");

    Tap({"CreateItemView.closeButton"});
    // A newly opened view has no steps behind it, so the back button is hidden although the ingot
    // has both a material and a use.
    Open<CreateItemView>().SetInfo(CopperIngot);
    EXPECT_THAT(shown(), ElementsAre(true, true, false));
}

TEST_F(OlderScreensTest, TheSmallPopupsDoTheirOneThing)
{
    Arrive("{}");
    MaterialView& material = Open<MaterialView>();
    material.SetInfo({OakLog, 1}, {{Herb, 1}, {CopperOre, 1}});
    // The second call replaces the first: one row must remain, not three.
    material.SetInfo({CopperIngot, 1}, {{CopperSword, 1}});
    EXPECT_EQ(The<Grid>("MaterialView.gridView").SortedChildren().size(), 1U);
    Tap({"MaterialView.closeButton"});

    CharNotEnoughGoldPopUp& notice = Open<CharNotEnoughGoldPopUp>();
    notice.SetInfo();
    Do("expect CharNotEnoughGoldPopUp.notEnoughLabel 골드가 부족합니다.");
    notice.Close();

    ForgeView& forge = Open<ForgeView>();
    // The popup is handed the forge's Hide as its callback, so going to the bag must take the
    // forge away as well as the popup itself.
    Open<InvenFullPopup>().SetInfo(forge.Bind(&ForgeView::Hide));
    Tap({"InvenFullPopup.invenManagerButton"});
    EXPECT_THAT(pilot->Popups(), ElementsAre("TownMainView", "InventoryView"));
}

TEST_F(OlderScreensTest, TheSmallWidgetsDoTheirs)
{
    Arrive("{}");
    Place<CharSkillView>();
    Do("until CharSkillView.skillButton");

    DungeonHeroRewardSlot& rewards = Place<DungeonHeroRewardSlot>();
    // Every reward after the first adds 40 to the height: 48 + 2 * 40 = 128 for three. The labels
    // are one per reward and one for the level, so the second round expects 4, with none left over
    // from the first.
    for (const auto& [count, height] : {std::pair(1U, 48), std::pair(3U, 128)}) {
        RewardSlotUIData level;
        level.Level = 2;
        level.RewardList.assign(count, {*MV::Table::ItemTableLoader::Instance().GetInfo(Herb), 1});
        rewards.SetInfo(level);
        EXPECT_EQ(rewards.GetObject().Size().y, height);
        EXPECT_EQ(rewards.GetObject().GetAllInChildren<Label>().size(), count + 1);
    }
    Do("expect DungeonHeroRewardSlot.labelLevel Lv.2");

    Place<MaterialSlot>().SetInfo({Herb, 1});
    // The tooltip stays only while the button is held, so its text is read between press and
    // release.
    Do("frames 1 \n press MaterialSlot.rwdItemButton");
    EXPECT_EQ(pilot->Text("MaterialSlot.descTooltip.descLabel"), ItemBaseUIData(Herb, 1).ItemName + '\n');
    Do("release");
    EXPECT_FALSE(IsShown("MaterialSlot.descTooltip"));
}

} // namespace
