/*
 * Fills the popup from the recipe just crafted and plays the craft sound; the grid is looked up by
 * the item the recipe yields.
 */
#include "town/forge/CompletePopUpView.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/Texts.h"
#include "town/items/InventoryItem.h"

namespace {
constexpr int IconSize = 90;
}

DEFINE_COMPONENT(CompletePopUpView, itemSprite, craftItemGrid, itemNameLabel, noCraftItemLabel)

void CompletePopUpView::SetInfo(const CraftItemUIData& itemUIData)
{
    const bool hasUses =
        FillProductGrid(*craftItemGrid, itemUIData.RwdItemID, IconSize, InventoryItem::ItemType::basic);
    // Stands in for the grid when FillProductGrid has found no product to show.
    noCraftItemLabel->SetActive(!hasUses);
    itemSprite->SetSprite(itemUIData.ItemResName);
    itemNameLabel->SetText(TextOf(itemUIData.ItemName));
    SoundManager::Instance().EffectSoundPlay("Sound/Effect/EF_Craft");
}
