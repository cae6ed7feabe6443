#include "engine/animation/Curve.h"

float Eased(KeyEase ease, float progress)
{
    constexpr float Overshoot = 1.7F;
    const float left = 1 - progress;
    switch (ease) {
    case KeyEase::smooth: return progress * progress * (3 - 2 * progress);
    case KeyEase::in: return progress * progress;
    case KeyEase::out: return 1 - left * left;
    case KeyEase::back: return 1 - left * left * ((Overshoot + 1) * left - Overshoot);
    case KeyEase::step: return 0;
    case KeyEase::linear: break;
    }
    return progress;
}
