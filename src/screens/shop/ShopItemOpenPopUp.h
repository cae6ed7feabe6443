#pragma once

// Asks whether to buy some gold or potions. The product's box opens it and does the buying.

#include "foundation/popups/ConfirmPopup.h"

class Label;
class Sprite;
struct ShopGemUIData;

class ShopItemOpenPopUp : public ConfirmPopup {
    COMPONENT(ShopItemOpenPopUp, ConfirmPopup)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Shop/UIShopPropertyOpenPopUp";

    // `purchase` runs when the player agrees.
    void SetInfo(const ShopGemUIData& uiData, Action<> purchase);

    void OnCreate() override;
    // Its button: does what the opener gave, then closes.
    void OnPurchaseItem();

private:
    Ref<Label> titleLabel;
    Ref<Label> scriptLabel;
    Ref<Sprite> itemSprite;
    Ref<Button> puchaseButton;
    Ref<Label> itemAmountLabel;
};
