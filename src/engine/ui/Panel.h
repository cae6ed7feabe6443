#pragma once

// One sheet of the interface. The widgets and other renderers below it are drawn together, in tree order, over the
// world and over every panel of a lower depth; what is drawn last takes the pointer.

#include "engine/render/Renderer.h"

class Panel : public Canvas {
    COMPONENT(Panel, Canvas)

public:
    // A panel within another is never drawn under it, whatever its own depth.
    int Depth() const { return depth; }
    void SetDepth(int value) { depth = value; }
    // Fades all that is below it.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    // Whether nothing below it shows outside its object's box.
    bool Clips() const { return clip; }

    void OnEnable() override;
    void OnDisable() override;

private:
    int depth = 0;
    float alpha = 1;
    bool clip = false;
};
