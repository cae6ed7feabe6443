/*
 * Advances a progress value on real time, which the subclasses turn into a position, scale, angle,
 * alpha or colour. OnAnimate uses up the delay, steps the progress and clamps or wraps it by
 * style; Sample then eases it and hands it to Apply. Rewind goes back to the start and applies
 * that value at once. Without replay, enabling does not rewind, so a tween that was interrupted
 * goes on from where it stood.
 */
#include "engine/ui/Tween.h"

#include "engine/core/Easing.h"
#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

#include <glm/trigonometric.hpp>

#include <cmath>

DEFINE_COMPONENT(Tween, duration, delay, style, ease, replay)
DEFINE_COMPONENT(TweenPosition, from, to, relative)
DEFINE_COMPONENT(TweenScale, from, to)
DEFINE_COMPONENT(TweenRotation, from, to, flip)
DEFINE_COMPONENT(TweenAlpha, from, to)
DEFINE_COMPONENT(TweenColor, from, to)

namespace {

float Eased(Tween::Ease ease, float t)
{
    switch (ease) {
    case Tween::Ease::In: return Easing::In(t);
    case Tween::Ease::Out: return Easing::Out(t);
    case Tween::Ease::InOut: return Easing::InOut(t);
    case Tween::Ease::Overshoot: return Easing::Overshoot(t);
    case Tween::Ease::Bounce: return Easing::Bounce(t);
    case Tween::Ease::Linear: break;
    }
    return t;
}

} // namespace

void Tween::Restart()
{
    SetEnabled(true);
    Rewind();
}

void Tween::OnEnable()
{
    finished = false;
    if (replay)
        Rewind();
}

void Tween::OnAnimate()
{
    if (finished)
        return;
    // What a frame has left after the delay goes into the movement: with 0.02 seconds still to
    // wait in a frame of 0.05, progress gets the other 0.03.
    const float wait = std::clamp(delay - waited, 0.0F, Time::RealDelta());
    waited += wait;
    const float seconds = Time::RealDelta() - wait;
    if (seconds <= 0)
        return;

    progress += duration > 0 ? seconds / duration : 1;
    if (style == Style::Once) {
        finished = progress >= 1;
        progress = std::min(progress, 1.0F);
    } else {
        const float period = style == Style::PingPong ? 2 : 1;
        // Taking off whole periods keeps the overrun: 1.2 becomes 0.2 in a loop, and 2.3 becomes
        // 0.3 in a ping-pong.
        progress -= std::floor(progress / period) * period;
    }
    Sample();

    if (finished) {
        // The state is settled before the listeners run, so one of them can call Restart without
        // having it undone here.
        SetEnabled(replay);
        onFinished();
    }
}

void Tween::Rewind()
{
    progress = waited = 0;
    finished = false;
    Sample();
}

void Tween::Sample()
{
    // On the way back 1.25 is read as 0.75, so the ease runs backwards too.
    Apply(Eased(ease, progress > 1 ? 2 - progress : progress));
}

void TweenPosition::Apply(float t)
{
    const Vec3 value = Lerp(from, to, t);
    // Swaps the last offset for the new one, which keeps moves made by others in between: at 100
    // with 10 applied, an offset of 15 gives 105.
    GetObject().SetLocalPosition(relative ? GetObject().LocalPosition() + value - std::exchange(applied, value)
                                          : value);
}

void TweenScale::Apply(float t)
{
    GetObject().SetLocalScale(Lerp(from, to, t));
}

void TweenRotation::Apply(float t)
{
    const float degrees = Lerp(from, to, t);
    // The flip leaves the height alone, while the width passes through 0 at 90 degrees and could
    // not be scaled back from there.
    const float height = GetObject().LocalScale().y;
    if (flip)
        GetObject().SetLocalScale({height * std::cos(glm::radians(degrees)), height});
    else
        GetObject().SetLocalAngle(degrees);
}

void TweenAlpha::Apply(float t)
{
    const float alpha = std::clamp(Lerp(from, to, t), 0.0F, 1.0F);
    if (auto* panel = Get<Panel>())
        return panel->SetAlpha(alpha);
    if (GetObject().GetInParents<Panel>())
        return GetObject().GetOrAdd<Widget>().SetAlpha(alpha);

    // In the world nothing is handed down the tree.
    GetObject().Walk(Search::All, [alpha](const Object& each) {
        if (auto* renderer = each.Get<Renderer>())
            renderer->SetTint(renderer->Tint().WithAlpha(alpha));
    });
}

void TweenColor::Apply(float t)
{
    if (auto* renderer = Get<Renderer>())
        renderer->SetTint(Lerp(from, to, t));
}
