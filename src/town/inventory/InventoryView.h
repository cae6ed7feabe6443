#pragma once

// The bag: every stack that the player holds, how full it is, and a pane in which the selected stack is looked at and
// sold. It also leads to the next larger bag.

#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/inventory/InventoryController.h"

class Grid;
class InventoryItem;
class Label;
class Slider;

class InventoryView : public MonoPopupBehaviour {
    COMPONENT(InventoryView, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Inventory/UIInventoryPopup";

    // Redraws the texts and then the grid.
    void SetDumyItems();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    // Nothing when no stack is selected, or it is held no more.
    std::optional<ItemBaseUIData> SelectedStack() const;
    void SetScrollItem();
    void OnItemClick(InventoryItem& icon);
    void SetItemInfo(const ItemBaseUIData& itemInfo, InventoryItem& obj);
    void MakeCraftItems(int itemId);
    void refreshUI();
    void ShowSale();
    // What the chosen amount of the selected stack sells for, or the most that an int holds.
    int SalePrice() const;

    void OnButtonMinus() { StepAmount(-1); }
    void OnButtonPlus() { StepAmount(1); }
    void StepAmount(int step);
    void OnButtonSell();
    void OnSellItem();
    void OnSellItemCallback();
    void OnButtonUpgrade();
    void OnUpgraded(int slotsGained);

    Ref<Grid> invenItemGrid;
    Ref<Object> emptyLabel;
    Ref<Label> itemName;
    Ref<InventoryItem> detailItem;
    Ref<Label> itemAmt;
    Ref<Label> totalPrice;
    Ref<Button> sellBtn;
    Ref<Button> plusBtn;
    Ref<Button> minusBtn;
    Ref<Label> itemCount;
    Ref<Button> upgradeBtn;
    Ref<Slider> gaugeBar;
    Ref<Grid> craftItemGrid;
    Ref<Object> noCraftItemLabel;

    InventoryController invenController;
    OptionalRef<InventoryItem> lastSelectedObj;
    // 0 for none.
    std::int64_t selectedItemUid = 0;
    // How many of it to sell.
    int amtValue = 0;
};
