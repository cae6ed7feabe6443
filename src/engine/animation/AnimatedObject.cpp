#include "engine/animation/AnimatedObject.h"

#include "engine/render/SpriteRenderer.h"

namespace {

Color ColorOf(const Object& object)
{
    const auto* renderer = object.Get<Renderer>();
    return renderer ? renderer->Tint() : Color{};
}

void SetColor(const Object& object, Color color)
{
    if (auto* renderer = object.Get<Renderer>())
        renderer->SetTint(color);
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
