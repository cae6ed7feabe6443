#pragma once

// The end of a floor of the tomb, with what the floor cost and what it pays. Every way out leads to the tomb's map.

#include "foundation/popups/MonoPopupBehaviour.h"

class Label;
class Sprite;

class TombResultPopUp : public MonoPopupBehaviour {
    COMPONENT(TombResultPopUp, MonoPopupBehaviour)

public:
    // `isFirst`: the floor's reward has just been earned.
    void SetUI(bool isWin, bool isFirst);
    void OnButtonGoLobby();

    bool OnBackPressed() override;
    void OnCreate() override;

private:
    Ref<Label> DungeonName;
    Ref<Sprite> RewardSprite;
    Ref<Label> RewardCountLabel;
    Ref<Label> TicketLabel;
    Ref<Object> ClearObj;
    Ref<Object> NotFirstClearObj;
    Ref<Object> FailedObj;
    Ref<Button> retryBtn;
    Ref<Button> oKBtn;
    Ref<Label> rewardGoldLabel;
};
