#pragma once

// Something of the interface that fills its object's box. A plain Widget draws nothing: it fades or raises a group.

#include "engine/render/Renderer.h"

class Widget : public Renderer {
    COMPONENT(Widget, Renderer)

public:
    // Its own colour, which its children do not take.
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    // Fades it and all that is below it.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    // Raises it and all that is below it over the lower depths of its panel. Equal depths are drawn in tree order.
    int Depth() const { return depth; }
    void SetDepth(int value) { depth = value; }

    // What it fills, in its object's space.
    virtual Rect Area() const { return GetObject().LocalBox(); }
    // In whole units.
    int Width() const;
    int Height() const;
    void SetWidth(int width) { SetSize({width, Area().Size().y}); }
    void SetHeight(int height) { SetSize({Area().Size().x, height}); }
    void SetSize(Vec2 size) { GetObject().SetSize(size); }

    void Draw(DrawList& /*list*/) override {}

protected:
    // The largest rectangle of that shape in the middle of its area.
    Rect FittedArea(Vec2 size) const;

private:
    // What templates call its tint.
    Color& color = tint;
    float alpha = 1;
    int depth = 0;
};

// In the object's space: the area of its widget, or else its box.
Rect AreaOf(const Object& object);
