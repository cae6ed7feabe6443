#pragma once

// The run screen's move control. A press raises a flag for a tenth of a second, in which a standing cart sets off; so
// holding the control does not start a cart that has stopped since.

#include "engine/ui/PointerTarget.h"

class DungeonKeyListener : public PointerTarget {
    COMPONENT(DungeonKeyListener, PointerTarget)

public:
    static bool isKeyPressed();

    void OnPress(bool isPress) override;
    void OnCreate() override { SetFlag(false); }
    void OnDisable() override { SetFlag(false); }
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

private:
    void SetFlag(bool isRaised);

    // The two looks of its button.
    OptionalRef<Object> releasedLook;
    OptionalRef<Object> pressedLook;

    float time = 0;
    bool isHeld = false;
    // The cart has not had its update since the press.
    bool isUnseen = false;
};
