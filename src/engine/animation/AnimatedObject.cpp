#include "engine/animation/AnimatedObject.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

namespace {

// For a widget or a panel, the alpha is the one that fades all below it.
Color ColorOf(const Object& object)
{
    if (const auto* widget = object.Get<Widget>())
        return widget->GetColor().WithAlpha(widget->Alpha());
    if (const auto* renderer = object.Get<Renderer>())
        return renderer->Tint();
    const auto* panel = object.Get<Panel>();
    return Color{}.WithAlpha(panel ? panel->Alpha() : 1);
}

void SetColor(const Object& object, Color color)
{
    if (auto* widget = object.Get<Widget>()) {
        widget->SetColor(color.WithAlpha(widget->GetColor().a));
        widget->SetAlpha(color.a);
    } else if (auto* renderer = object.Get<Renderer>()) {
        renderer->SetTint(color);
    } else if (auto* panel = object.Get<Panel>()) {
        panel->SetAlpha(color.a);
    }
}

template <class Shower>
void ShowSprite(Shower* shower, const std::string& sprite)
{
    if (shower && shower->SpriteName() != sprite)
        shower->SetSprite(sprite);
}

} // namespace

void AnimatedObject::Apply(const Track& track, float time, const std::vector<std::string>& sprites)
{
    if (!object)
        return;
    Move(track.OffsetAt(time), track.angle.At(time).value_or(0));
    if (track.scale || track.scaleX || track.scaleY) {
        ownScale = ownScale.value_or(object->LocalScale());
        object->SetLocalScale(*ownScale * track.ScaleAt(time));
    }
    if (track.color || track.alpha) {
        const Color present = ColorOf(*object);
        ownColor = ownColor.value_or(present);
        SetColor(*object, track.ColorAt(time, present));
    }
    if (const auto sprite = track.sprite.At(time)) {
        ShowSprite(object->Get<SpriteRenderer>(), sprites[*sprite]);
        ShowSprite(object->Get<Sprite>(), sprites[*sprite]);
    }
    if (const auto active = track.active.At(time))
        object->SetActive(*active);
}

void AnimatedObject::Release()
{
    if (!object)
        return;
    Move(Vec2(0), 0);
    if (const auto scale = std::exchange(ownScale, std::nullopt))
        object->SetLocalScale(*scale);
    if (const auto color = std::exchange(ownColor, std::nullopt))
        SetColor(*object, *color);
}

void AnimatedObject::Move(Vec2 newOffset, float newTurn)
{
    if (newOffset != offset)
        object->SetLocalPosition(Vec2(object->LocalPosition()) - std::exchange(offset, newOffset) + newOffset);
    if (newTurn != turn)
        object->SetLocalAngle(object->LocalAngle() - std::exchange(turn, newTurn) + newTurn);
}
