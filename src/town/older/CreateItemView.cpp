/*
 * Shows an item between the products it goes into and the materials it is made from, and keeps a
 * trail of the items shown. SetInfo appends each item it finds, after reading from the trail
 * whether there is a way back. The back button therefore removes two entries and lets SetInfo add
 * the earlier one again.
 */
#include "town/older/CreateItemView.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "town/items/InventoryItem.h"

namespace {

constexpr int IconSize = 90;

// Turns it to the front like a card.
void PlayItemIconAnimation(InventoryItem& icon)
{
    auto& turn = icon.GetObject().GetOrAdd<TweenRotation>();
    turn.flip = true;
    turn.from = 90;
    turn.duration = 0.1F;
    turn.Restart();
}

} // namespace

DEFINE_COMPONENT(CreateItemView, itemSprite, itemPreviewSprite, itemName, craftItemArrow, materialGrid,
                 metarialItemArrow, craftItemGrid, backButton)

void CreateItemView::OnCreate()
{
    Base::OnCreate();
    backButton->onClick.Add(Bind(&CreateItemView::OnBackButtonClick));
}

void CreateItemView::SetInfo(int itemID)
{
    const std::optional<ItemBaseUIData> item = invenController.GetItemUIData(itemID, 0);
    if (!item)
        return;
    itemSprite->SetSprite(item->ResName);
    itemName->SetText(item->ItemName);
    // This comes before the push below, while the last entry is still the item shown before. For
    // the first item the trail is empty, so the button is hidden.
    backButton->SetActive(!itemPopupList.empty());
    if (!itemPopupList.empty())
        itemPreviewSprite->SetSprite(itemPopupList.back().ResName);
    itemPopupList.push_back(*item);
    MakeCraftItems(itemID);
    MakeMaterialItems(itemID);
}

void CreateItemView::MakeCraftItems(int materialID)
{
    // The grids hold the reverse of their names: materialGrid gets the products, and craftItemGrid
    // below gets the materials.
    const bool hasUses =
        FillProductGrid(*materialGrid, materialID, IconSize, InventoryItem::ItemType::basic, PlayItemIconAnimation);
    craftItemArrow->SetActive(hasUses);
}

void CreateItemView::MakeMaterialItems(int itemID)
{
    const std::optional<CraftItemUIData> recipe = forgeController.GetCraftItemUIData(itemID);
    metarialItemArrow->SetActive(recipe.has_value());
    // An item without a recipe leaves this list empty, and material entries with id 0 are unused
    // places.
    std::vector<ItemBaseUIData> materials;
    if (recipe)
        for (const MV::Table::ItemInfo& entry : recipe->Material)
            if (entry.idNum != 0)
                materials.push_back(forgeController.GetItemBaseData(entry.idNum, entry.count));
    FillItemGrid(*craftItemGrid, materials, IconSize, InventoryItem::ItemType::quest, PlayItemIconAnimation);
}

void CreateItemView::OnBackButtonClick()
{
    PlaySoundCloseButton();
    // From a trail of A, B, C, C is dropped, B's id is copied, B is dropped too, and SetInfo adds
    // B again, leaving A, B with A as the preview.
    if (itemPopupList.size() < 2)
        return;
    itemPopupList.pop_back();
    const int previous = itemPopupList.back().ItemID;
    itemPopupList.pop_back();
    SetInfo(previous);
}
