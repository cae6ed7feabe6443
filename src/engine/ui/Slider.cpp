/*
 * Turns a press or drag into a share of the foreground's width, clamps and stores it, and updates
 * the picture before the listeners hear of it.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Sprite.h"

DEFINE_COMPONENT(Slider, value, interactive, foreground, thumb)

void Slider::SetValue(float amount)
{
    amount = amount > 0 ? std::min(amount, 1.0F) : 0;
    // An equal value stops here, so a listener that sets the same value again causes no endless
    // recursion.
    if (std::exchange(value, amount) == amount)
        return;
    Show();
    onChange(value);
}

bool Slider::OnPressWithin(Vec2 point)
{
    if (interactive)
        OnDrag(point, Vec2(0));
    return interactive;
}

void Slider::OnDrag(Vec2 point, Vec2 /*movement*/)
{
    const Rect track = foreground->GetObject().WorldTransform().Apply(foreground->Area());
    // On a track from 100 to 300, a point at 150 gives 0.25; one at 350 gives 1.25, which SetValue
    // cuts to 1.
    SetValue((point.x - track.min.x) / track.Size().x);
}

void Slider::Show()
{
    foreground->SetFillAmount(value);
    if (thumb) {
        const Rect track = foreground->Area();
        const Vec2 end{Lerp(track.min.x, track.max.x, value), track.Center().y};
        thumb->SetLocalPosition(Vec2(foreground->GetObject().LocalPosition()) + end);
    }
}
