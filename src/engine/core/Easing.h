#pragma once

// The curves that tweens and keyframes share. Each maps a progress from 0 to 1 onto the share of the way covered.

#include <cmath>
#include <numbers>

namespace Easing {

constexpr float In(float t)
{
    return t * t;
}

constexpr float Out(float t)
{
    return 1 - In(1 - t);
}

constexpr float InOut(float t)
{
    return t * t * (3 - 2 * t);
}

// Goes a tenth beyond the end, and comes back.
constexpr float Overshoot(float t)
{
    constexpr float Swing = 1.7F;
    return 1 + In(1 - t) * (Swing - (Swing + 1) * (1 - t));
}

// Hits the end and rebounds twice.
inline float Bounce(float t)
{
    return 1 - In(1 - t) * std::abs(std::cos(2.5F * std::numbers::pi_v<float> * t * t));
}

} // namespace Easing
