#include "foundation/display/RealTimeParticle.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"

DEFINE_COMPONENT(RealTimeParticle)

void RealTimeParticle::OnCreate()
{
    particle = Get<ParticleSystem>();
}

void RealTimeParticle::OnEnable()
{
    // The time that it spent parked is not to be caught up with.
    lastTime = Time::Real();
}

void RealTimeParticle::OnUpdate()
{
    constexpr double StartDelay = 0.5;
    const double now = Time::Real();
    isStart = isStart || now - lastTime >= StartDelay;
    if (isStart && particle)
        particle->Simulate(static_cast<float>(now - std::exchange(lastTime, now)));
}
