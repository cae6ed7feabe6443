#pragma once

// Steps the particle system on its object by the real-time clock, so that it plays on while the game is paused.

#include "engine/scene/Component.h"

class IngameParticleScript : public Component {
    COMPONENT(IngameParticleScript, Component)

public:
    void OnEnable() override;
    void OnUpdate() override;

private:
    double lastTime = 0;
};
