/*
 * Shows the price and size of the next bag, asks the controller to upgrade, and passes the slots
 * gained to whoever opened it. The numbers are worked out on each enable, and the answer comes
 * back to OnUpgradeResult.
 */
#include "town/inventory/InventoryUpgrade.h"

#include "engine/core/Capped.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "foundation/popups/Alerts.h"
#include "town/items/InventoryItem.h"

namespace {
constexpr int IconSize = 110;
}

DEFINE_COMPONENT(InventoryUpgrade, gridView, upgradeInfo, upgradeBtn, increaseAmt)

void InventoryUpgrade::OnCreate()
{
    Base::OnCreate();
    upgradeBtn->onClick.Add(Bind(&InventoryUpgrade::InvenUpgrade));
}

void InventoryUpgrade::OnEnable()
{
    Base::OnEnable();
    // Drops the callback of the former opener. An opener must therefore set its own after Create,
    // as InventoryView does.
    onUpgradedCallback = {};
    FillItemGrid(*gridView, invenController.GetUpgradeMaterialList(), IconSize, InventoryItem::ItemType::upgrade,
                 [](InventoryItem& icon) { icon.OnClick().Add(icon.Bind(&InventoryItem::ShowItemDetail)); });
    const int slots = invenController.MaxSlot();
    const int nextSlots = invenController.NextLevelMaxSlot();
    // Kept from before the upgrade, because afterwards MaxSlot has already risen. Going from 40 to
    // 50 slots keeps 10.
    increaseAmt = CappedDifference(nextSlots, slots);
    upgradeInfo->SetText(Format("{0} > [00FF00]{1}[-]", slots, nextSlots));
}

void InventoryUpgrade::InvenUpgrade()
{
    invenController.UpgradeLevel(Bind(&InventoryUpgrade::OnUpgradeResult));
}

// On success the popup hides before the callback runs, so the opener's message does not appear
// beneath it. Results without a case leave the popup open.
void InventoryUpgrade::OnUpgradeResult(MVError result)
{
    switch (result) {
    case MVError::Success:
        Hide();
        onUpgradedCallback(increaseAmt);
        break;
    case MVError::NotEnoughItem: Refuse("CHAR_LVUP_NEEDGOLD_DES"); break;
    case MVError::MaxLevel: Refuse("CHAR_MAX_BTN"); break;
    case MVError::Fail: Refuse("fail"); break;
    default: break;
    }
}

void InventoryUpgrade::Refuse(std::string_view key)
{
    ShowAlert(AlertPath::CommonAlert, key, {}, Bind(&InventoryUpgrade::Hide));
}
