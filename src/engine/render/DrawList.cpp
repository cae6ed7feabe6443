#include "engine/render/DrawList.h"

#include "engine/render/Atlas.h"

#include <algorithm>
#include <cmath>

namespace {

// A convex quad gains at most one corner from each side of the clip; a crossed one may gain more.
struct Polygon {
    std::array<Vertex, 24> corners;
    std::size_t count = 0;

    // The part on one side of an upright or level line: beyond `limit` for a `side` of 1, before it for -1.
    Polygon Cut(int axis, float limit, float side) const
    {
        Polygon kept;
        for (std::size_t i = 0; i < count; ++i) {
            const Vertex& from = corners[i];
            const Vertex& to = corners[(i + 1) % count];
            const float fromDepth = (from.position[axis] - limit) * side;
            const float toDepth = (to.position[axis] - limit) * side;
            if (fromDepth >= 0)
                kept.corners[kept.count++] = from;
            if (fromDepth * toDepth < 0) {
                const float t = fromDepth / (fromDepth - toDepth);
                kept.corners[kept.count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                                              Lerp(from.color, to.color, t)};
            }
        }
        return kept;
    }
};

// Whether a pixel's middle lies in the area: one that covers none shows nothing, but would still need its texture. So
// does the edge of a page that a scroll view has all but left.
bool CoversAPixel(const Rect& area)
{
    const auto hasMiddle = [](float from, float to) { return std::floor(to - 0.5F) >= std::ceil(from - 0.5F); };
    return !area.IsEmpty() && hasMiddle(area.min.x, area.max.x) && hasMiddle(area.min.y, area.max.y);
}

float Saturate(float value)
{
    return std::min(std::max(0.0F, value), 1.0F);
}

// The four lines that part one direction of a nine-slice: where they are drawn, and where they lie in the sprite.
struct SliceLines {
    SliceLines(float from, float to, float spriteLength, float firstEdge, float lastEdge)
    {
        const float squeeze = to - from < firstEdge + lastEdge ? (to - from) / (firstEdge + lastEdge) : 1;
        places = {from, from + firstEdge * squeeze, to - lastEdge * squeeze, to};
        fractions = {0, firstEdge / spriteLength, 1 - lastEdge / spriteLength, 1};
    }

    std::array<float, 4> places;
    std::array<float, 4> fractions;
};

} // namespace

void DrawList::Begin(int width, int height)
{
    pictureSize = Vec2(width, height);
    batcher.Begin(width, height);
    SetView(ScreenArea, Space::Interface);
}

void DrawList::SetView(const Rect& sceneArea, Space space)
{
    const Vec2 scale = pictureSize / sceneArea.Size();
    sceneToPixels = {{scale.x, 0}, {0, -scale.y}, {-sceneArea.min.x * scale.x, sceneArea.max.y * scale.y}};
    spriteScale = space == Space::World ? 1 / InterfaceUnitsPerWorldUnit : 1;
    state = {sceneToPixels, {Vec2(0), pictureSize}};
}

const Batcher& DrawList::Finish()
{
    batcher.Finish();
    return batcher;
}

void DrawList::SetTransform(const Affine& localToScene)
{
    state.localToPixels = sceneToPixels * localToScene;
}

void DrawList::PushTransform(const Affine& inner)
{
    state.localToPixels = state.localToPixels * inner;
}

void DrawList::Clip(const Rect& area)
{
    state.clip = state.clip.Intersection(state.localToPixels.Apply(area));
}

bool DrawList::IsVisible(const Rect& area) const
{
    return state.tint.a > 0 && !state.clip.Intersection(state.localToPixels.Apply(area)).IsEmpty();
}

float DrawList::PixelsPerInterfaceUnit() const
{
    return pictureSize.y / ScreenSize.y;
}

void DrawList::AddQuad(const Texture* texture, const Quad& quad)
{
    Quad placed = quad;
    for (Vertex& corner : placed)
        corner.position = state.localToPixels.Apply(corner.position);
    Rect bounds{placed[0].position, placed[0].position};
    float alpha = 0;
    for (const Vertex& corner : placed) {
        bounds = bounds.Union({corner.position, corner.position});
        alpha = std::max(alpha, corner.color.a);
    }

    const Rect shown = bounds.Intersection(state.clip);
    if (!CoversAPixel(shown) || alpha * state.tint.a <= 0)
        return;
    if (shown == bounds)
        Emit(texture, placed[0], placed[1], placed[2], placed[3]);
    else
        AddClipped(texture, placed);
}

void DrawList::AddRect(const Texture* texture, const Rect& area, Color tint, Vec2 uvMin, Vec2 uvMax)
{
    AddQuad(texture, {{{area.min, uvMin, tint},
                       {{area.max.x, area.min.y}, {uvMax.x, uvMin.y}, tint},
                       {area.max, uvMax, tint},
                       {{area.min.x, area.max.y}, {uvMin.x, uvMax.y}, tint}}});
}

void DrawList::AddSprite(const SpriteFrame& sprite, const Rect& area, Color tint)
{
    // Asking for texture coordinates reads the picture's file, which a sprite that is out of sight should not.
    if (IsVisible(area))
        AddRect(sprite.texture.get(), area, tint, sprite.Uv({0, 0}), sprite.Uv({1, 1}));
}

void DrawList::AddSliced(const SpriteFrame& sprite, const Rect& area, Color tint)
{
    if (!sprite.slice)
        return AddSprite(sprite, area, tint);
    if (area.IsEmpty() || !IsVisible(area))
        return;

    const SliceLines x(area.min.x, area.max.x, sprite.size.x, sprite.slice->left, sprite.slice->right);
    const SliceLines y(area.min.y, area.max.y, sprite.size.y, sprite.slice->bottom, sprite.slice->top);
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            AddRect(sprite.texture.get(),
                    {{x.places[column], y.places[row]}, {x.places[column + 1], y.places[row + 1]}}, tint,
                    sprite.Uv({x.fractions[column], y.fractions[row]}),
                    sprite.Uv({x.fractions[column + 1], y.fractions[row + 1]}));
}

void DrawList::AddClipped(const Texture* texture, const Quad& pixelQuad)
{
    Polygon polygon;
    for (const Vertex& corner : pixelQuad)
        polygon.corners[polygon.count++] = corner;
    for (const int axis : {0, 1})
        polygon = polygon.Cut(axis, state.clip.min[axis], 1).Cut(axis, state.clip.max[axis], -1);

    const auto& corners = polygon.corners;
    for (std::size_t i = 1; i + 1 < polygon.count; i += 2)
        Emit(texture, corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, polygon.count - 1)]);
}

void DrawList::Emit(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d)
{
    // SDL refuses a whole batch for one texture coordinate outside 0 to 1.
    const auto convert = [tint = state.tint](const Vertex& corner) {
        return ScreenVertex{corner.position.x, corner.position.y, Pixel::From(corner.color * tint),
                            Saturate(corner.uv.x), Saturate(corner.uv.y)};
    };
    batcher.Add(texture, state.blend, {convert(a), convert(b), convert(c), convert(d)});
}
