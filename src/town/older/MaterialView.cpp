/*
 * Fills a popup with a material and its item list, and separately drives an icon that explains
 * itself while held. MaterialSlot prepares its text once in SetInfo; press and release then show
 * and hide the tooltip.
 */
#include "town/older/MaterialView.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/widgets/UIButtonEx.h"
#include "itemviews/ItemToolTip.h"
#include "town/items/InventoryItem.h"

namespace {
constexpr int IconSize = 80;
}

DEFINE_COMPONENT(MaterialView, materialSprite, materialName, gridView)
DEFINE_COMPONENT(MaterialSlot, rwdItemButton, descTooltip, descText)

void MaterialView::SetInfo(const ItemBaseUIData& itemData, const std::vector<ItemBaseUIData>& dataList)
{
    materialSprite->SetSprite(itemData.ResName);
    materialName->SetText(itemData.ItemName);
    FillItemGrid(*gridView, dataList, IconSize, InventoryItem::ItemType::basic);
}

void MaterialSlot::SetInfo(const ItemBaseUIData& uiData)
{
    descText = uiData.ItemName + '\n' + uiData.ItemDesc;
    rwdItemButton->SetNormalSprite(uiData.ResName);
    rwdItemButton->onPressed.Set(Bind([this] { ShowDescription(true); }));
    rwdItemButton->onReleased.Set(Bind([this] { ShowDescription(false); }));
}

void MaterialSlot::ShowDescription(bool isShown)
{
    // The tooltip is optional: without one, holding the icon shows nothing.
    if (!descTooltip)
        return;
    descTooltip->SetActive(isShown);
    descTooltip->SetUI(descText);
}
