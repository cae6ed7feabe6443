#pragma once

// Pops its object up, then throws it along an arc to destPos while it fades, and destroys it there. All of it runs on
// real time.

#include "engine/scene/Component.h"

class TPAction : public Component {
    COMPONENT(TPAction, Component)

public:
    using ActionCompelet = Action<>;

    // A local position.
    Vec3 destPos{0};
    // Runs when the flight ends.
    ActionCompelet actionComplete;

    void StartMove();

    void OnStart() override;
    void OnUpdate() override;

private:
    Routine Settle();

    float playTime = 0.3F;
    Vec2 startPos{0};
    // The speeds at the start, and the pull downwards.
    float fv_X = 0;
    float fv_Y = 0;
    float fg = 0;
    float timer = 0;
    bool isMove = false;
};
