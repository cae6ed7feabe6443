#pragma once

// The panel at the top of a scene's interface, under which popups open. Its space is the interface's: 1280 by 720 units
// with the origin in the middle.

#include "engine/ui/Panel.h"

class Camera;

class UIRoot : public Panel {
    COMPONENT(UIRoot, Panel)

public:
    static constexpr int Width = 1280;
    static constexpr int Height = 720;

    // The loaded scene's; one is made for a scene that has none.
    static UIRoot& Instance();

    // The interface point that lies over a point of the world which the camera shows.
    static Vec2 FromWorld(const Camera& camera, Vec3 point);
};
