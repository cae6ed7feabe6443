#pragma once

// Asks before a sale, showing the item and what it fetches.

#include "foundation/popups/ConfirmPopup.h"

class Label;
struct ItemBaseUIData;

class SellItemPopUp : public ConfirmPopup {
    COMPONENT(SellItemPopUp, ConfirmPopup)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Inventory/UISellItemPopup";

    void SetInfo(const ItemBaseUIData& uiData, int price, Action<> sellItem);

    void OnCreate() override;
    // Its button: does what the opener gave, then closes.
    void SellItem();

private:
    Ref<Sprite> itemSprite;
    Ref<Label> itemPriceLabel;
    Ref<Button> sellButton;
};
