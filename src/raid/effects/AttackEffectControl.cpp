/*
 * Gathers the particle systems below the object once, on creation, then restarts them at each
 * activation and stops them at each deactivation.
 */
#include "raid/effects/AttackEffectControl.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/DefineComponent.h"
#include "foundation/sound/SoundManager.h"

DEFINE_COMPONENT(AttackEffectControl, sound)

void AttackEffectControl::OnCreate()
{
    for (ParticleSystem* particles : GetObject().GetAllInChildren<ParticleSystem>()) {
        // Just in front of the boss.
        particles->SetSortingLayer("Player");
        particles->SetSortingOrder(2);
        m_Particles.emplace_back(particles);
    }
}

void AttackEffectControl::OnActive()
{
    // The base switches the object on first, so the particles start on an active object;
    // OnDeactivate goes the other way and stops them before the object is switched off.
    Base::OnActive();
    for (const Ref<ParticleSystem>& particles : m_Particles) {
        particles->Stop();
        particles->Clear();
        particles->Play();
    }
    if (!sound.empty())
        SoundManager::Instance().EffectSoundPlay(sound);
}

void AttackEffectControl::OnDeactivate()
{
    for (const Ref<ParticleSystem>& particles : m_Particles)
        particles->Stop();
    Base::OnDeactivate();
}
