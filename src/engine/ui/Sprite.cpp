#include "engine/ui/Sprite.h"

#include "engine/render/DrawList.h"
#include "engine/scene/DefineComponent.h"

#include <cmath>
#include <numbers>

DEFINE_COMPONENT(Sprite, sprite, mode, fill, fillAmount, flipX, flipY)

namespace {

Rect FilledPart(Rect area, Sprite::Fill fill, float amount)
{
    const int axis = fill == Sprite::Fill::Vertical ? 1 : 0;
    area.max[axis] = Lerp(area.min[axis], area.max[axis], amount);
    return area;
}

// A fan of triangles from the middle to the edge, with a joint at every corner that the sweep passes.
void DrawSector(DrawList& list, const SpriteFrame* frame, const Rect& area, Color color, float amount)
{
    const auto vertexAt = [&](Vec2 fraction) {
        return Vertex{area.min + area.Size() * fraction, frame ? frame->Uv(fraction) : Vec2(0), color};
    };
    const auto edgeAt = [&](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        const Vec2 direction{std::sin(angle), std::cos(angle)};
        return vertexAt(0.5F + 0.5F * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    for (float from = 0, corner = 0.125F; from < amount; from = corner, corner += 0.25F) {
        const Vertex end = edgeAt(std::min(corner, amount));
        list.AddQuad(frame ? frame->texture.get() : nullptr, {vertexAt(Vec2(0.5F)), edgeAt(from), end, end});
    }
}

void DrawTiles(DrawList& list, const SpriteFrame& frame, const Rect& area, Color color)
{
    list.Clip(area);
    for (float y = area.max.y; y > area.min.y; y -= frame.size.y)
        for (float x = area.min.x; x < area.max.x; x += frame.size.x)
            list.AddSprite(frame, {{x, y - frame.size.y}, {x + frame.size.x, y}}, color);
}

} // namespace

void Sprite::SetSprite(std::string_view name)
{
    // The same name is looked up again when it was missing: its package may have been opened since.
    if (sprite == name && frame && *frame)
        return;
    sprite = name;
    frame.reset();
}

void Sprite::SetFillAmount(float amount)
{
    fillAmount = amount > 0 ? std::min(amount, 1.0F) : 0;
}

Rect Sprite::Area() const
{
    return GetObject().Size() == Vec2(0) && Frame() ? Frame()->Bounds() : Widget::Area();
}

// So that a missing sprite is found in a game that never draws.
void Sprite::OnLateUpdate()
{
    Frame();
}

void Sprite::Draw(DrawList& list)
{
    if (mode != Mode::Solid) {
        if (const SpriteFrame* shown = Frame())
            DrawFrame(list, *shown);
    } else if (fill == Fill::Radial) {
        DrawSector(list, nullptr, Area(), GetColor(), fillAmount);
    } else {
        list.AddRect(nullptr, FilledPart(Area(), fill, fillAmount), GetColor());
    }
}

void Sprite::DrawFrame(DrawList& list, const SpriteFrame& shown) const
{
    const bool sliced = mode == Mode::Auto && shown.slice;
    const Rect area = mode == Mode::Auto && !sliced ? FittedArea(shown.size) : Area();
    if (area.IsEmpty() || fillAmount <= 0)
        return;

    const DrawList::Scope scope(list);
    if (flipX || flipY) {
        const Vec2 mirror{flipX ? -1 : 1, flipY ? -1 : 1};
        list.PushTransform({{mirror.x, 0}, {0, mirror.y}, Widget::Area().Center() * (1.0F - mirror)});
    }

    if (fillAmount < 1 && fill == Fill::Radial)
        return DrawSector(list, &shown, area, GetColor(), fillAmount);
    // A nine-slice is made shorter instead of being cut off, so that a bar keeps its round end.
    if (sliced)
        return list.AddSliced(shown, FilledPart(area, fill, fillAmount), GetColor());

    if (fillAmount < 1)
        list.Clip(FilledPart(area, fill, fillAmount));
    if (mode == Mode::Tiled)
        DrawTiles(list, shown, area, GetColor());
    else
        list.AddSprite(shown, area, GetColor());
}

const SpriteFrame* Sprite::Frame() const
{
    if (!frame)
        frame = FindSprite(sprite);
    return frame->get();
}
