#pragma once

// Everything that one picture shows, as quads from back to front. Renderers and widgets add to it; it transforms, clips
// and culls on the processor, so that none of that costs a draw call. Graphics owns the list and reuses its storage
// from frame to frame.

#include "engine/core/Math.h"
#include "engine/render/Batcher.h"
#include "engine/render/Screen.h"

#include <array>

struct SpriteFrame;

struct Vertex {
    Vec2 position{0};
    // Fractions of the texture from its top left; see SpriteFrame::Uv.
    Vec2 uv{0};
    Color color;
};

// Corners in order round the edge. For a triangle, give the last one twice.
using Quad = std::array<Vertex, 4>;

// Whose units a scene is measured in.
enum class Space { World, Interface };

class DrawList {
    struct State {
        Affine localToPixels;
        Rect clip;
        Color tint;
        Blend blend = Blend::Normal;
    };

public:
    // Puts the list's transform, clip, tint and blend back as they were when the scope began.
    class Scope {
    public:
        explicit Scope(DrawList& list) : list(list), saved(list.state) {}
        ~Scope() { list.state = saved; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        DrawList& list;
        State saved;
    };

    // Starts an empty picture of this size in pixels.
    void Begin(int width, int height);
    // Says which part of the scene fills the picture, and resets all that a Scope covers.
    void SetView(const Rect& sceneArea, Space space);
    // The finished picture, valid until the next Begin.
    const Batcher& Finish();

    // Where the positions given from now on lie in the scene; usually an object's world matrix.
    void SetTransform(const Affine& localToScene);
    // Goes one step further in: `inner` is applied to positions before the present transform.
    void PushTransform(const Affine& inner);
    void SetBlend(Blend blend) { state.blend = blend; }
    void MultiplyColor(Color color) { state.tint = state.tint * color; }
    // Narrows what can be drawn on to the upright box round `area`, which is under the present transform.
    void Clip(const Rect& area);
    // False when nothing inside `area` could be seen; lets a caller skip work that would only be culled.
    bool IsVisible(const Rect& area) const;

    // A null texture draws plain colour. The texture must live until the frame has been drawn.
    void AddQuad(const Texture* texture, const Quad& quad);
    // Fills `area` with the part of the texture between the coordinates of its bottom left and top right corners.
    void AddRect(const Texture* texture, const Rect& area, Color tint, Vec2 uvMin = {0, 1}, Vec2 uvMax = {1, 0});
    // The whole sprite stretched over `area`.
    void AddSprite(const SpriteFrame& sprite, const Rect& area, Color tint);
    // The same, but a nine-slice keeps its edges at their size, or shrinks them where they would cross.
    void AddSliced(const SpriteFrame& sprite, const Rect& area, Color tint);

    // What to multiply a sprite's size by in the present view: 1 in the interface, less in the world.
    float SpriteScale() const { return spriteScale; }

    // For text, which is fitted to the pixels. They are counted from the top left.
    const Affine& LocalToPixels() const { return state.localToPixels; }
    float PixelsPerInterfaceUnit() const;

private:
    void AddClipped(const Texture* texture, const Quad& pixelQuad);
    void Emit(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    Vec2 pictureSize{0};
    Affine sceneToPixels;
    float spriteScale = 1;
    State state;
    Batcher batcher;
};
