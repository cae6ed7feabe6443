/*
 * Shows one of three views of the gift box: a message, the wait with the price of opening now, or
 * the reward. The SetUI overload called after creation picks the view. From the wait view a
 * purchase opens a second popup of this same class, for the reward or for a refusal, while the
 * first stays beneath it.
 */
#include "screens/post/GiftBoxPopup.h"

#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/Texts.h"
#include "gamestate/inventory/ItemData.h"
#include "gamestate/shop/ShopController.h"

DEFINE_COMPONENT(GiftBoxPopup, objReward, spriteItem, labelAmount, buttonConfirm, objCoolTime, labelTime, buttonOpen,
                 labelCost, objMessage, labelMessage, buttonOK)

void GiftBoxPopup::OnCreate()
{
    Base::OnCreate();
    buttonConfirm->onClick.Set(Bind(&GiftBoxPopup::Hide));
    buttonOK->onClick.Set(Bind(&GiftBoxPopup::Hide));
    buttonOpen->onClick.Set(Bind(&GiftBoxPopup::OnButtonOpen));
}

void GiftBoxPopup::SetUI(std::string_view msg)
{
    ShowView(objMessage);
    labelMessage->SetText(msg);
}

void GiftBoxPopup::SetUI(const ItemData& cost, int destTime, Action<int, int> boxOpen)
{
    OnBoxOpen = std::move(boxOpen);
    ShowView(objCoolTime);
    labelCost->SetText(ToText(cost.Count()));
    StartRoutine(CountDown(destTime));
}

void GiftBoxPopup::SetUI(const ItemData& item)
{
    ShowView(objReward);
    spriteItem->SetSprite(item.ResName());
    labelAmount->SetText(ToText(item.Count()));
    Create("Prefab/ScenePrefab/Town/UITreasureBox_open", GetObject());
    SoundManager::Instance().EffectSoundPlay("Sound/Effect/EF_BoxOpen");
}

void GiftBoxPopup::ShowView(const Ref<Object>& view)
{
    // Each view is set on every call, so exactly the given one ends up active.
    for (const Ref<Object>& each : {objReward, objCoolTime, objMessage})
        each->SetActive(each == view);
}

Routine GiftBoxPopup::CountDown(int destTime)
{
    // The end is a moment on the Time::Real clock, not a duration: with an end of 500 and a clock
    // at 440, the label gets 60 seconds. Once it has passed, the popup closes itself.
    while (Time::Real() <= destTime) {
        labelTime->SetText(ClockText(destTime - Time::Real()));
        co_await RealSeconds(1);
    }
    Hide();
}

void GiftBoxPopup::OnButtonOpen()
{
    // Stops a second press from buying again before the answer is in.
    buttonOpen->SetEnabled(false);
    ShopController().PurchaseGiftBox(false, Bind(&GiftBoxPopup::OnPurchaseComplete));
}

void GiftBoxPopup::OnPurchaseComplete(const std::shared_ptr<const ItemData>& won)
{
    if (won) {
        // This popup stays open under the reward, with its button disabled, until
        // OnButtonConfirmHeart closes it.
        if (auto* reward = Create<GiftBoxPopup>(Path, Bind(&GiftBoxPopup::OnButtonConfirmHeart)))
            reward->SetUI(*won);
        return;
    }
    // Without an item the player is told the amount needed, and the button is enabled at once for
    // another try.
    if (auto* message = Create<GiftBoxPopup>(Path))
        message->SetUI(TextOf("GIFTBOX_NEED_MSG", ConfigManager::Instance().Option()->giftBoxCurrencyAmount));
    buttonOpen->SetEnabled(true);
}

void GiftBoxPopup::OnButtonConfirmHeart()
{
    // The countdown may have closed this popup already.
    if (GetObject().IsActive())
        Hide();
    // Done even if the popup is closed already, so that the button is not left disabled should it
    // be shown again.
    buttonOpen->SetEnabled(true);
}
