#pragma once

// Where a new player chooses a nickname. The title opens it and waits for it to close, which it does only once the
// server has registered a name.

#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/merchant/CharController.h"

class TextInput;

class NicknamePopupView : public MonoPopupBehaviour {
    COMPONENT(NicknamePopupView, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Common/UINickName_Popup";

    void OnStart() override;
    bool OnBackPressed() override { return false; }

private:
    void OnButton();
    void OnCompleteMakeNickname(MVError error);

    Ref<TextInput> input;
    Ref<Button> button;
    CharController charController;
};
