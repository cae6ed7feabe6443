#pragma once

// A button that is on or off, and shows its mark while it is on. Of the toggles of a group within one panel at most one
// is on, and a click does not turn that one off.

#include "engine/ui/Button.h"

class Toggle : public Button {
    COMPONENT(Toggle, Button)

public:
    Listeners<bool> onChange;

    bool Value() const { return value; }
    void SetValue(bool on);

    void OnCreate() override;
    // Changes the value before the click list runs.
    void OnClick() override;

private:
    bool value = false;
    // 0 for none.
    int group = 0;
    OptionalRef<Object> mark;
};
