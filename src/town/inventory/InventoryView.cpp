/*
 * Lists the bag's goods, shows the selected stack with its uses, and sells part or all of it. The
 * selection is held as selectedItemUid, with 0 for none, and the stack behind it is looked up
 * afresh when needed, since a sale can shrink or remove it. SetItemInfo makes a selection,
 * ShowSale draws the amount and price, and SetDumyItems redraws after a sale or an upgrade. A sale
 * runs from OnButtonSell through the question to OnSellItem and ends in OnSellItemCallback.
 */
#include "town/inventory/InventoryView.h"

#include "engine/core/Capped.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/popups/Alerts.h"
#include "foundation/resources/MVResource.h"
#include "town/inventory/InventoryUpgrade.h"
#include "town/inventory/SellItemPopUp.h"
#include "town/items/InventoryItem.h"

#include <algorithm>

namespace {

constexpr int StackIconSize = 140;
constexpr int ProductIconSize = 90;

} // namespace

DEFINE_COMPONENT(InventoryView, invenItemGrid, emptyLabel, itemName, detailItem, itemAmt, totalPrice, sellBtn, plusBtn,
                 minusBtn, itemCount, upgradeBtn, gaugeBar, craftItemGrid, noCraftItemLabel, lastSelectedObj,
                 selectedItemUid, amtValue)

void InventoryView::OnCreate()
{
    Base::OnCreate();
    minusBtn->onClick.Add(Bind(&InventoryView::OnButtonMinus));
    plusBtn->onClick.Add(Bind(&InventoryView::OnButtonPlus));
    upgradeBtn->onClick.Add(Bind(&InventoryView::OnButtonUpgrade));
    sellBtn->onClick.Add(Bind(&InventoryView::OnButtonSell));
}

// Clears the selection and the old icons, so the first drawing shows an empty pane; OnStart then
// fills the list.
void InventoryView::OnEnable()
{
    Base::OnEnable();
    // A reused screen is drawn once before it starts.
    selectedItemUid = 0;
    MVResource::DestroyChildren(invenItemGrid->GetObject());
    emptyLabel->SetActive(false);
    refreshUI();
}

void InventoryView::OnStart()
{
    SetScrollItem();
}

// refreshUI comes first, as it empties the pane when nothing is selected; SetScrollItem may then
// select the first stack and fill the pane again.
void InventoryView::SetDumyItems()
{
    refreshUI();
    SetScrollItem();
}

// Empty when nothing is selected, and also when the controller no longer finds the selected stack.
std::optional<ItemBaseUIData> InventoryView::SelectedStack() const
{
    return selectedItemUid != 0 ? invenController.GetInventoryUIData(selectedItemUid) : std::nullopt;
}

// A selection that still exists keeps the list, and just its icon is redrawn. Otherwise the list
// is filled anew and its first stack selected.
void InventoryView::SetScrollItem()
{
    if (SelectedStack()) {
        lastSelectedObj->RefreshItem();
        return;
    }
    // Let go before the refill, or SetItemInfo would try to switch off the highlight of an icon
    // from the old list.
    lastSelectedObj = nullptr;
    const std::vector<ItemBaseUIData> invenList = invenController.GetInventoryList(InventoryController::Goods);
    FillItemGrid(*invenItemGrid, invenList, StackIconSize, InventoryItem::ItemType::inventory,
                 [this](InventoryItem& icon) { icon.OnClick().Set(Bind([this, &icon] { OnItemClick(icon); })); });
    emptyLabel->SetActive(invenList.empty());
    // Pairs the first entry with the first icon, so the grid has to follow the list's order. An
    // empty list gives no icon, and front() is not reached.
    if (auto* first = invenItemGrid->GetObject().GetInChildren<InventoryItem>())
        SetItemInfo(invenList.front(), *first);
}

void InventoryView::OnItemClick(InventoryItem& icon)
{
    // Icons without an item and goods that sell for nothing do not react to a press.
    if (!icon.itemTable || invenController.GetSellPrice(icon.itemTable->ItemID).Count() == 0)
        return;
    PlaySoundCloseButton();
    SetItemInfo(*icon.itemTable, icon);
}

void InventoryView::SetItemInfo(const ItemBaseUIData& itemInfo, InventoryItem& obj)
{
    // The old highlight goes off before the new one goes on; in the other order, pressing the
    // selected icon again would leave it unlit.
    if (lastSelectedObj)
        lastSelectedObj->selectedSprite->SetActive(false);
    lastSelectedObj = obj;
    obj.selectedSprite->SetActive(true);

    // The uid and the amount must be set before ShowSale, which works out the price from both. A
    // new selection starts at one piece.
    selectedItemUid = itemInfo.Uid;
    amtValue = 1;
    itemName->SetText(itemInfo.ItemName);
    detailItem->SetItem(itemInfo, InventoryItem::ItemType::basic);
    MakeCraftItems(itemInfo.ItemID);
    ShowSale();
}

void InventoryView::MakeCraftItems(int itemId)
{
    const bool hasUses =
        FillProductGrid(*craftItemGrid, itemId, ProductIconSize, InventoryItem::ItemType::inventoryMakePossible);
    noCraftItemLabel->SetActive(!hasUses);
}

void InventoryView::refreshUI()
{
    const int count = invenController.Count();
    const int capacity = invenController.MaxSlot();
    itemCount->SetText(TextOf("INVEN_005", Format("{0}{1}[ffffff]", EnoughColor(count <= capacity), count), capacity));
    // 12 stacks in 40 slots fill the gauge to 0.3. A capacity of 0 counts as full, which avoids
    // dividing by zero.
    gaugeBar->SetValue(capacity > 0 ? static_cast<float>(count) / static_cast<float>(capacity) : 1.0F);

    ShowSale();
    if (selectedItemUid == 0) {
        itemName->SetText("");
        detailItem->SetObjectClear();
        MVResource::DestroyChildren(craftItemGrid->GetObject());
        noCraftItemLabel->SetActive(false);
    }
}

// Without a selection the amount and price are blank and the buttons disabled, so SalePrice is not
// asked about uid 0.
void InventoryView::ShowSale()
{
    const bool isSelected = selectedItemUid != 0;
    itemAmt->SetText(isSelected ? ToText(amtValue) : "");
    totalPrice->SetText(isSelected ? ToText(SalePrice()) : "");
    for (const Ref<Button>& button : {sellBtn, plusBtn, minusBtn})
        button->SetEnabled(isSelected);
}

// The amount times the price of one piece, 3 at 50 making 150, with the product capped instead of
// overflowing.
int InventoryView::SalePrice() const
{
    return CappedProduct(amtValue, invenController.GetPrice(selectedItemUid));
}

void InventoryView::StepAmount(int step)
{
    PlaySoundCloseButton();
    // The amount stays between 1 and the stack's present count. With a stack of 5, a step of +1
    // from 5 or of -1 from 1 changes nothing.
    if (const auto stack = SelectedStack(); stack && amtValue + step >= 1 && amtValue + step <= stack->Count) {
        amtValue += step;
        ShowSale();
    }
}

void InventoryView::OnButtonSell()
{
    PlaySoundCloseButton();
    const std::optional<ItemBaseUIData> stack = SelectedStack();
    if (!stack)
        return;
    if (auto* question = Create<SellItemPopUp>(SellItemPopUp::Path))
        question->SetInfo(*stack, SalePrice(), Bind(&InventoryView::OnSellItem));
}

// Runs once the question is answered, so the stack is looked up again; if it has gone, nothing is
// sold.
void InventoryView::OnSellItem()
{
    if (const auto stack = SelectedStack())
        invenController.OnSellItem(stack->ItemID, amtValue, stack->Uid, Bind(&InventoryView::OnSellItemCallback));
}

void InventoryView::OnSellItemCallback()
{
    const std::optional<ItemBaseUIData> rest = SelectedStack();
    // Selling 3 of 5 leaves 2, so the amount drops to 2; selling 3 of 10 leaves 7, and it stays 3.
    amtValue = rest ? std::min(amtValue, rest->Count) : 0;
    // Must be cleared before the redraw, because refreshUI and ShowSale test the uid alone and
    // would go on showing a stack that is gone. With 0, SetScrollItem moves on to the first
    // remaining stack.
    if (!rest)
        selectedItemUid = 0;
    SetDumyItems();
    ShowAlert(AlertPath::BasicAlert, "INVEN_SELL_010", "INVEN_SELL_009");
}

// At the highest level there is no next bag to offer, so the popup is not created. Otherwise the
// callback is set after Create, since the popup's OnEnable wipes it.
void InventoryView::OnButtonUpgrade()
{
    PlaySoundCloseButton();
    if (invenController.Level() >= invenController.GetMaxLevel())
        ShowAlert(AlertPath::CommonAlert, "CHAR_MAX_BTN");
    else if (auto* upgrade = Create<InventoryUpgrade>(InventoryUpgrade::Path))
        upgrade->onUpgradedCallback = Bind(&InventoryView::OnUpgraded);
}

// The redraw brings the new capacity into the count and the gauge; a selection that still exists
// is kept.
void InventoryView::OnUpgraded(int slotsGained)
{
    ShowAlert(AlertPath::BasicPopUp, TextOf("INVEN_006", slotsGained), "INVEN_002");
    SetDumyItems();
}
