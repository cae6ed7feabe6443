#include "run/hud/IngameParticleScript.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"

#include <algorithm>

DEFINE_COMPONENT(IngameParticleScript)

void IngameParticleScript::OnEnable()
{
    lastTime = Time::Real();
}

void IngameParticleScript::OnUpdate()
{
    const double now = Time::Real();
    // The clock runs on in the background, where nothing need be emitted.
    const float elapsed = std::min(static_cast<float>(now - std::exchange(lastTime, now)), Time::MaxDelta);
    if (auto* particle = Get<ParticleSystem>())
        particle->Simulate(elapsed);
}
