#pragma once

// The base of every component that draws something at its object's place. In the world, cameras draw the enabled
// renderers by sorting layer, then sorting order, then from far (large z) to near, then in tree order. Below a Canvas
// they are left to it.

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

#include <string>

// A component that draws its own object and all below it, in interface units. Cameras pass over them.
class Canvas : public Component {
    COMPONENT(Canvas, Component)
};

class Renderer : public Component {
    COMPONENT(Renderer, Component)

public:
    // Draws it where its object is, and leaves the list's settings as they were.
    void Render(DrawList& list) { Render(list, GetObject().WorldTransform()); }
    void Render(DrawList& list, const Affine& localToScene);

    Color Tint() const { return tint; }
    void SetTint(Color color) { tint = color; }
    // A name from the camera's list.
    const std::string& SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(std::string_view name) { sortingLayer = name; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    // What to multiply a length in world units by: 1 in the world, more below a Canvas.
    float UnitScale() const;
    // The same for a length in interface units, such as a sprite's size. While drawing, the list knows it too.
    float SpriteScale() const { return UnitScale() / InterfaceUnitsPerWorldUnit; }

protected:
    // The list's transform is the object's. Applying the tint is up to this function.
    virtual void Draw(DrawList& list) = 0;

    Color tint;

private:
    std::string sortingLayer;
    int sortingOrder = 0;
};
