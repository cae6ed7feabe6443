/*
 * Fills a purchase question with the product's name, price, picture and amount. SetInfo hands the
 * purchase itself to the base class through SetDeed, and the button reaches it through Agree, so
 * nothing here touches currency or the server.
 */
#include "screens/shop/ShopItemOpenPopUp.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/text/Texts.h"
#include "gamestate/shop/ShopGemUIData.h"

DEFINE_COMPONENT(ShopItemOpenPopUp, titleLabel, scriptLabel, itemSprite, puchaseButton, itemAmountLabel)

void ShopItemOpenPopUp::OnCreate()
{
    Base::OnCreate();
    puchaseButton->onClick.Set(Bind(&ShopItemOpenPopUp::OnPurchaseItem));
}

void ShopItemOpenPopUp::SetInfo(const ShopGemUIData& uiData, Action<> purchase)
{
    SetDeed(std::move(purchase));
    titleLabel->SetText(TextOf(uiData.ProductName));
    scriptLabel->SetText(TextOf("SHOP_PURCHASE_CONFIRM", uiData.CurrencyCount));
    itemSprite->SetSprite(uiData.ResName);
    itemAmountLabel->SetText(ToText(uiData.ItemCount));
}

void ShopItemOpenPopUp::OnPurchaseItem()
{
    Agree();
}
