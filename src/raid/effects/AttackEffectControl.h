#pragma once

// A pooled particle effect of the boss or of a skill. It plays from its beginning each time that it is taken.

#include "raid/effects/DelayedEffect.h"

class ParticleSystem;

class AttackEffectControl : public DelayedEffect {
    COMPONENT(AttackEffectControl, DelayedEffect)

public:
    void OnCreate() override;
    void OnActive() override;
    void OnDeactivate() override;

private:
    // The path of a sound that goes with it, if any.
    std::string sound;
    std::vector<Ref<ParticleSystem>> m_Particles;
};
