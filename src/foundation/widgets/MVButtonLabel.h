#pragma once

// Gives the label on its object a button's normal or disabled colour whenever that button's state changes.

#include "engine/scene/Component.h"

class Button;

class MVButtonLabel : public Component {
    COMPONENT(MVButtonLabel, Component)

public:
    void OnUpdate() override;

private:
    Ref<Button> button;
    bool buttonState = true;
};
