/*
 * Writes a clip's tracks onto one object and can take their effect back. For place and angle it
 * remembers the difference it last added; for scale and colour, the value it found before the
 * first key. Apply fills this memory and Release empties it.
 */
#include "engine/animation/AnimatedObject.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

namespace {

template <class Shower>
void ShowSprite(Shower* shower, const std::string& sprite)
{
    // A key holds its sprite over many frames, so it is set only when the name changes.
    if (shower && shower->SpriteName() != sprite)
        shower->SetSprite(sprite);
}

} // namespace

AnimatedObject::AnimatedObject(Object* object) : object(object)
{
    if (!object)
        return;
    renderer = object->Get<Renderer>();
    spriteRenderer = object->Get<SpriteRenderer>();
    widget = object->Get<Widget>();
    spriteWidget = object->Get<Sprite>();
    panel = object->Get<Panel>();
}

void AnimatedObject::Apply(const Track& track, float time, const std::vector<std::string>& sprites)
{
    if (!object)
        return;
    if (track.x || track.y || track.angle)
        Move(track.OffsetAt(time), track.angle.At(time).value_or(0));
    if (track.scale || track.scaleX || track.scaleY) {
        // Taken once, so that frames do not compound: an own scale of 2 keyed at 1.5 gives 3 each
        // time, not 3 and then 4.5.
        ownScale = ownScale.value_or(object->LocalScale());
        object->SetLocalScale(*ownScale * track.ScaleAt(time));
    }
    if (track.color || track.alpha) {
        const Color present = GetColor();
        ownColor = ownColor.value_or(present);
        SetColor(track.ColorAt(time, present));
    }
    if (const auto sprite = track.sprite.At(time)) {
        ShowSprite(spriteRenderer.Get(), sprites[*sprite]);
        ShowSprite(spriteWidget.Get(), sprites[*sprite]);
    }
    if (const auto active = track.active.At(time))
        object->SetActive(*active);
}

void AnimatedObject::Release()
{
    if (!object)
        return;
    Move(Vec2(0), 0);
    // Forgotten as well as restored, so the next clip starts from whatever scale the object has by
    // then.
    if (const auto scale = std::exchange(ownScale, std::nullopt))
        object->SetLocalScale(*scale);
    if (const auto color = std::exchange(ownColor, std::nullopt))
        SetColor(*color);
}

void AnimatedObject::Move(Vec2 newOffset, float newTurn)
{
    // With an old offset of 3 on an object now at 10, a new offset of 5 gives 10 - 3 + 5 = 12.
    if (newOffset != offset)
        object->SetLocalPosition(Vec2(object->LocalPosition()) - std::exchange(offset, newOffset) + newOffset);
    if (newTurn != turn)
        object->SetLocalAngle(object->LocalAngle() - std::exchange(turn, newTurn) + newTurn);
}

// For a widget or a panel, the alpha is the one that fades all below it.
Color AnimatedObject::GetColor() const
{
    // SetColor asks in the same order, widget, renderer, panel, so a colour goes back to where it
    // was read.
    if (widget)
        return widget->GetColor().WithAlpha(widget->Alpha());
    return renderer ? renderer->Tint() : Color{}.WithAlpha(panel ? panel->Alpha() : 1);
}

void AnimatedObject::SetColor(Color color) const
{
    if (widget) {
        // The keyed alpha goes to the fading alpha below; the widget's colour keeps its own.
        widget->SetColor(color.WithAlpha(widget->GetColor().a));
        widget->SetAlpha(color.a);
    } else if (renderer) {
        renderer->SetTint(color);
    } else if (panel) {
        panel->SetAlpha(color.a);
    }
}
