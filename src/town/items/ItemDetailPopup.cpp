/*
 * Shows a material with the products it goes into, and offers up to two ways to obtain it. Open
 * creates the popup, fills it and then hands over the make action. MakeCraftItems does the main
 * work: it resets the window, fills the product grid and decides which buttons appear. The item
 * number it stores is what the dungeon button later passes on.
 */
#include "town/items/ItemDetailPopup.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gamestate/dungeon/DungeonController.h"
#include "town/items/DungeonShortcutPopup.h"
#include "town/items/InventoryItem.h"

namespace {

constexpr int HeightWithButtons = 504;
constexpr int HeightWithoutButtons = 400;
constexpr int IconSize = 80;

} // namespace

DEFINE_COMPONENT(ItemDetailPopup, materialSprite, materialName, craftItemGrid, buttonGrid, noCraftItemLabel,
                 backgroundSprite, makeButton, dungeonButton, curItemID)

void ItemDetailPopup::Open(const ItemBaseUIData& itemInfo, Action<> onMake)
{
    if (auto* popup = Create<ItemDetailPopup>(Path)) {
        popup->SetInfo(itemInfo, PopupType::Material);
        popup->SetAction(std::move(onMake));
    }
}

void ItemDetailPopup::OnCreate()
{
    Base::OnCreate();
    makeButton->onClick.Add(Bind(&ItemDetailPopup::MakeButtonClick));
    dungeonButton->onClick.Add(Bind(&ItemDetailPopup::DungeonButtonClick));
    UIClear();
}

void ItemDetailPopup::SetInfo(const ItemBaseUIData& itemInfo, PopupType type)
{
    materialSprite->SetSprite(itemInfo.ResName);
    materialName->SetText(itemInfo.ItemName);
    MakeCraftItems(itemInfo.ItemID, type);
}

void ItemDetailPopup::UIClear()
{
    dungeonButton->SetActive(false);
    makeButton->SetActive(false);
    noCraftItemLabel->SetActive(false);
    backgroundSprite->SetHeight(HeightWithButtons);
}

void ItemDetailPopup::MakeCraftItems(int materialID, PopupType type)
{
    // Hides both buttons and restores the taller window, so the Craft branch only has to set its
    // height.
    UIClear();
    curItemID = materialID;

    // These only name themselves: one such popup does not open another.
    const bool hasUses = FillProductGrid(*craftItemGrid, materialID, IconSize, InventoryItem::ItemType::basic,
                                         [](InventoryItem& icon) { icon.OnClick().Clear(); });
    noCraftItemLabel->SetActive(!hasUses);

    if (type == PopupType::Craft) {
        backgroundSprite->SetHeight(HeightWithoutButtons);
    } else {
        dungeonButton->SetActive(DungeonController().IsStageRewardItem(materialID));
        makeButton->SetActive(forgeController.IsItemInCraftTable(materialID));
    }
    // Comes last, so that the buttons are laid out once it is settled which of them show.
    buttonGrid->Reposition();
}

void ItemDetailPopup::MakeButtonClick()
{
    // Copied before Hide because OnDisable empties onMake; calling the member afterwards would run
    // an empty action.
    const Action<> make = onMake;
    Hide();
    make();
}

void ItemDetailPopup::DungeonButtonClick()
{
    PlaySoundCloseButton();
    DungeonShortcutPopup::Open(curItemID);
}
