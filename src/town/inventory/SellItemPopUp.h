#pragma once

// Asks before a sale, showing the item and what it fetches.

#include "foundation/popups/MonoPopupBehaviour.h"

class Label;
struct ItemBaseUIData;

class SellItemPopUp : public MonoPopupBehaviour {
    COMPONENT(SellItemPopUp, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Inventory/UISellItemPopup";

    void SetInfo(const ItemBaseUIData& uiData, int price, Action<> sellItem);

    void OnCreate() override;

private:
    void SellItem();

    Ref<Sprite> itemSprite;
    Ref<Label> itemPriceLabel;
    Ref<Button> sellButton;
    Action<> OnSellItem;
};
