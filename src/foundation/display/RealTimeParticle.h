#pragma once

// Steps the particle system on its object by the real-time clock, from half a second after its start, so that it plays
// while the game is paused.

#include "engine/scene/Component.h"

class ParticleSystem;

class RealTimeParticle : public Component {
    COMPONENT(RealTimeParticle, Component)

public:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    Ref<ParticleSystem> particle;
    double lastTime = 0;
    bool isStart = false;
};
