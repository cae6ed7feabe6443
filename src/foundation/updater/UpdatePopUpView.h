#pragma once

// The panel that asks before the content is downloaded, and again after a failure. It is an object of the title scene,
// shown and hidden in place, and not on the popup stack.

#include "engine/scene/Component.h"

class Button;
class Label;

class UpdatePopUpView : public Component {
    COMPONENT(UpdatePopUpView, Component)

public:
    // The size is in bytes. Confirming hides the panel; closing leaves it shown.
    void SetInfo(float size, Action<> onConfirm, Action<> onClose);
    // Tells of a failed download. The buttons keep their actions.
    void SetRetry();

    void OnCreate() override;

private:
    Ref<Button> confirmBtn;
    Ref<Button> closeBtn;
    Ref<Label> UpdateSize;
    Action<> actionConfirm;
    Action<> actionClose;
};
