#pragma once

// Tells a player what playing as a guest means, and offers an account instead. It is a part of the title scene, shown
// and hidden in place, and not on the popup stack.

#include "engine/scene/Component.h"

class Button;

class GuestLoginVIew : public Component {
    COMPONENT(GuestLoginVIew, Component)

public:
    // Each button runs its action and then hides the panel.
    void SetUI(Action<> onCorv, Action<> onGuest);

    void OnCreate() override;

private:
    void OnButtonCorv();
    void OnButtonGuest();

    Ref<Button> buttonGuest;
    Ref<Button> buttonCorv;
    Action<> OnCorv;
    Action<> OnGuest;
};
