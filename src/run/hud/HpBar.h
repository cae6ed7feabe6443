#pragma once

// A bar of hit points over an object of the world. It drives the slider on its own object.

#include "run/hud/WorldFollower.h"

class Slider;

class HpBar : public WorldFollower {
    COMPONENT(HpBar, WorldFollower)

public:
    // From 0 to 1.
    void SetProgress(float val) const;

    void OnCreate() override;

private:
    Vec2 Snap(Vec2 place) const override { return glm::floor(place); }

    OptionalRef<Slider> m_FilledSprite;
};
