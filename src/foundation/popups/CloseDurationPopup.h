#pragma once

// A popup that closes by itself after a while of game time, and not before.

#include "foundation/popups/MonoPopupBehaviour.h"

class CloseDurationPopup : public MonoPopupBehaviour {
    COMPONENT(CloseDurationPopup, MonoPopupBehaviour)

public:
    float duration = 1;

    void OnStart() override { StartRoutine(CloseLater()); }
    bool OnBackPressed() override { return false; }

private:
    Routine CloseLater();
};
