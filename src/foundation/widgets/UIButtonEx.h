#pragma once

// A button that also tells when it is pressed and when it is let go, and keeps its look meanwhile.

#include "engine/ui/Button.h"

class UIButtonEx : public Button {
    COMPONENT(UIButtonEx, Button)

public:
    Listeners<> onPressed;
    Listeners<> onReleased;

    void OnPress(bool isPressed) override;
};
