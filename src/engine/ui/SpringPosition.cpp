/*
 * Moves an object a time-dependent share of the remaining way on each OnAnimate, and Begin starts
 * or redirects that movement.
 */
#include "engine/ui/SpringPosition.h"

#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"

#include <cmath>

DEFINE_COMPONENT(SpringPosition, target, strength)

namespace {
constexpr float RestDistance = 0.05F;
}

float SpringStep(float strength, float seconds)
{
    // Two half steps leave the same remainder as one whole step, so the frame rate does not change
    // the speed. Strength 10 over 0.1 seconds covers about 0.63.
    return 1 - std::exp(-strength * seconds);
}

SpringPosition& SpringPosition::Begin(Object& object, Vec2 target, float strength)
{
    auto& spring = object.GetOrAdd<SpringPosition>();
    spring.target = target;
    spring.strength = strength;
    spring.SetEnabled(true);
    return spring;
}

void SpringPosition::OnAnimate()
{
    const Vec2 next = Lerp(Vec2(GetObject().LocalPosition()), target, SpringStep(strength, Time::RealDelta()));
    // The steps only shrink and would not end by themselves, so the last bit is a jump.
    const bool arrived = glm::distance(next, target) < RestDistance;
    GetObject().SetLocalPosition(arrived ? target : next);
    SetEnabled(!arrived);
}
