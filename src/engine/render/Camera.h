#pragma once

// An upright, orthographic view of the world round its object's position. Every enabled camera draws the whole picture,
// those of lower depth first; a disabled one can still map points and render an image.

#include "engine/render/Image.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

class Camera : public Component {
    COMPONENT(Camera, Component)

public:
    static constexpr std::string_view MainTag = "MainCamera";

    // The enabled camera whose object has the main tag, or else the first enabled one; null when there is none.
    static Camera* Main();

    // Half the height that it shows.
    void SetOrthographicSize(float size) { orthographicSize = size; }
    int Depth() const { return depth; }
    void SetDepth(int value) { depth = value; }
    // The picture starts as the first camera's.
    Color ClearColor() const { return clearColor; }
    void SetClearColor(Color color) { clearColor = color; }

    // The object layers that it draws; all of them when it has not been told.
    LayerMask Layers() const;
    void SetLayers(std::vector<std::string> names) { layers = std::move(names); }
    // Where a sorting layer is in its list, which runs from back to front. One that is not listed counts as "Default",
    // which is at the back unless it is listed.
    int SortingRank(std::string_view sortingLayer) const;

    // What it shows on the screen, and in a picture that is `aspect` times as wide as it is high.
    Rect View() const;
    Rect View(float aspect) const;
    // The viewport runs from 0,0 at the bottom left of the picture to 1,1.
    Vec2 WorldToViewport(Vec2 point) const;
    Vec2 ViewportToWorld(Vec2 point) const;
    // Straight to the interface's units.
    Vec2 WorldToScreen(Vec2 point) const;

    // What it sees now, without the interface, on its clear colour, which may be transparent.
    Image Render(int width, int height) const;

private:
    float orthographicSize = 4.5F;
    int depth = 0;
    Color clearColor{0, 0, 0};
    std::optional<std::vector<std::string>> layers;
    std::vector<std::string> sortingLayers;
};
