#pragma once

// Draws its object towards a local position, fast at first and then gently, on real time. It disables itself there.

#include "engine/scene/Component.h"

// The share of the remaining way that a spring of this strength covers in so many seconds.
float SpringStep(float strength, float seconds);

class SpringPosition : public Component {
    COMPONENT(SpringPosition, Component)

public:
    Vec2 target{0};
    float strength = 10;

    // Uses the object's spring, or gives it one.
    static SpringPosition& Begin(Object& object, Vec2 target, float strength);

    void OnAnimate() override;
};
