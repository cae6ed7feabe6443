#include "engine/ui/Tween.h"

#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

#include <cmath>
#include <numbers>

DEFINE_COMPONENT(Tween, duration, delay, style, ease, replay)
DEFINE_COMPONENT(TweenPosition, from, to, relative)
DEFINE_COMPONENT(TweenScale, from, to)
DEFINE_COMPONENT(TweenRotation, from, to, flip)
DEFINE_COMPONENT(TweenAlpha, from, to)
DEFINE_COMPONENT(TweenColor, from, to)

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float Eased(Tween::Ease ease, float t)
{
    // Goes a tenth beyond the end.
    constexpr float Swing = 1.7F;
    const float left = 1 - t;
    switch (ease) {
    case Tween::Ease::In: return t * t;
    case Tween::Ease::Out: return 1 - left * left;
    case Tween::Ease::InOut: return t * t * (3 - 2 * t);
    case Tween::Ease::Overshoot: return 1 + left * left * (Swing - (Swing + 1) * left);
    case Tween::Ease::Bounce: return 1 - left * left * std::abs(std::cos(2.5F * Pi * t * t));
    case Tween::Ease::Linear: break;
    }
    return t;
}

} // namespace

void Tween::ResetToBeginning()
{
    progress = reversed ? 1 : 0;
    waited = 0;
    finished = false;
    Sample();
}

void Tween::PlayForward()
{
    Play(false);
}

void Tween::PlayReverse()
{
    Play(true);
}

void Tween::Restart()
{
    Play(false);
    ResetToBeginning();
}

void Tween::OnEnable()
{
    finished = false;
    if (replay)
        ResetToBeginning();
}

void Tween::OnAnimate()
{
    if (finished)
        return;
    const float wait = std::clamp(delay - waited, 0.0F, Time::RealDelta());
    waited += wait;
    const float seconds = Time::RealDelta() - wait;
    if (seconds <= 0)
        return;

    const float step = duration > 0 ? seconds / duration : 1;
    progress += reversed ? -step : step;
    if (style == Style::Once) {
        finished = reversed ? progress <= 0 : progress >= 1;
        progress = std::clamp(progress, 0.0F, 1.0F);
    } else {
        const float period = style == Style::PingPong ? 2 : 1;
        progress -= std::floor(progress / period) * period;
    }
    Sample();

    if (finished) {
        SetEnabled(replay);
        onFinished();
    }
}

void Tween::Play(bool backwards)
{
    reversed = backwards;
    finished = false;
    SetEnabled(true);
}

void Tween::Sample()
{
    Apply(Eased(ease, progress > 1 ? 2 - progress : progress));
}

void TweenPosition::Apply(float t)
{
    const Vec3 value = Lerp(from, to, t);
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
    const float height = GetObject().LocalScale().y;
    if (flip)
        GetObject().SetLocalScale({height * std::cos(degrees * Pi / 180), height});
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
