#pragma once

// The gift box, a popup with three views of which SetUI picks one: the wait for the next free box, with the price of
// opening one now; what a box held; and a message. The hub opens the first, and it opens further ones over itself.

#include "foundation/popups/MonoPopupBehaviour.h"

#include <memory>

class ItemData;
class Label;
class Sprite;

class GiftBoxPopup : public MonoPopupBehaviour {
    COMPONENT(GiftBoxPopup, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Common/UIRetentionBox_PopUp";

    void SetUI(std::string_view msg);
    // Closes by itself at `destTime` of the real-time clock, when the next free box is due. `boxOpen` is only kept: the
    // inventory tells its own listeners what a box gave.
    void SetUI(const ItemData& cost, int destTime, Action<int /*item id*/, int /*count*/> boxOpen);
    void SetUI(const ItemData& item);

    void OnCreate() override;

private:
    void ShowView(const Ref<Object>& view);
    Routine CountDown(int destTime);
    void OnButtonOpen();
    void OnPurchaseComplete(const std::shared_ptr<const ItemData>& won);
    void OnButtonConfirmHeart();

    Ref<Object> objReward;
    Ref<Sprite> spriteItem;
    Ref<Label> labelAmount;
    Ref<Button> buttonConfirm;

    Ref<Object> objCoolTime;
    Ref<Label> labelTime;
    Ref<Button> buttonOpen;
    Ref<Label> labelCost;

    Ref<Object> objMessage;
    Ref<Label> labelMessage;
    Ref<Button> buttonOK;

    Action<int, int> OnBoxOpen;
};
