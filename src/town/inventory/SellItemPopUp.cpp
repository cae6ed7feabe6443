/*
 * Fills a confirmation popup with an item's sprite and the price it is given. SetInfo stores the
 * sale as the base popup's deed, and the button bound in OnCreate carries it out through Agree.
 */
#include "town/inventory/SellItemPopUp.h"

#include "engine/core/Format.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gamestate/inventory/ItemBaseUIData.h"

DEFINE_COMPONENT(SellItemPopUp, itemSprite, itemPriceLabel, sellButton)

void SellItemPopUp::OnCreate()
{
    Base::OnCreate();
    sellButton->onClick.Add(Bind(&SellItemPopUp::SellItem));
}

void SellItemPopUp::SetInfo(const ItemBaseUIData& uiData, int price, Action<> sellItem)
{
    SetDeed(std::move(sellItem));
    itemPriceLabel->SetText(ToText(price));
    itemSprite->SetSprite(uiData.ResName);
}

void SellItemPopUp::SellItem()
{
    Agree();
}
