#pragma once

// Keeps a popup above and to the right of an object of the world. Without a target the popup stays where it is.

#include "run/hud/WorldFollower.h"

class SetPopUpPositionControl : public WorldFollower {
    COMPONENT(SetPopUpPositionControl, WorldFollower)

public:
    void SetTarget(Object& target);

private:
    Vec2 Snap(Vec2 place) const override { return glm::floor(place); }
};
