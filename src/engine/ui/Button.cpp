/*
 * The pointer sets `pressed`, and `travel` follows it: to 1 at once on a press, back to 0
 * gradually after the release. The Look methods derive colour, scale and sprite from these two and
 * the enabled state, without changing the sprite itself.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Sprite.h"

DEFINE_COMPONENT(Button, target, normalColor, pressedColor, disabledColor, pressedSprite, disabledSprite, pressedScale)

namespace {
constexpr float RiseSeconds = 0.12F;
}

void Button::SetNormalSprite(std::string_view name)
{
    if (Sprite* sprite = TargetSprite())
        sprite->SetSprite(name);
}

Sprite* Button::TargetSprite() const
{
    return target ? target.Get() : Get<Sprite>();
}

Color Button::LookColor() const
{
    return IsEnabled() ? Lerp(normalColor, normalColor * pressedColor, travel) : disabledColor;
}

float Button::LookScale() const
{
    return Lerp(1.0F, pressedScale, travel);
}

const SpriteFrame* Button::LookSprite() const
{
    if (!IsEnabled())
        return disabledFrame.get();
    return pressed ? pressedFrame.get() : nullptr;
}

void Button::OnPress(bool isPressed)
{
    pressed = isPressed;
    // Down at once, so that even a tap within one frame shows.
    if (pressed)
        travel = 1;
}

void Button::OnCreate()
{
    pressedFrame = FindSprite(pressedSprite);
    disabledFrame = FindSprite(disabledSprite);
}

void Button::OnAnimate()
{
    // Runs on real time: a frame of 0.03 s takes off 0.25, so the full way back lasts 0.12 s.
    if (!pressed && travel > 0)
        travel = std::max(0.0F, travel - Time::RealDelta() / RiseSeconds);
}

void Button::OnDisable()
{
    // Otherwise a button disabled while held would come back pressed.
    pressed = false;
    travel = 0;
}
