/*
 * Maps the share of time passed between two keys to the share of the way between their values.
 */
#include "engine/animation/Curve.h"

#include "engine/core/Easing.h"

float Eased(KeyEase ease, float progress)
{
    switch (ease) {
    case KeyEase::smooth: return Easing::InOut(progress);
    case KeyEase::in: return Easing::In(progress);
    case KeyEase::out: return Easing::Out(progress);
    case KeyEase::back: return Easing::Overshoot(progress);
    // Holds the earlier key's value until the later key's time is reached.
    case KeyEase::step: return 0;
    case KeyEase::linear: break;
    }
    return progress;
}
