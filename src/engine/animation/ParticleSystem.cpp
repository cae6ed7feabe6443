/*
 * Emits, moves and draws the particles of one object. OnAnimate and Simulate both drive Advance,
 * which first ages and moves what is out, then works out how many particles are due and has Emit
 * create them; Draw only reads the result. Emission is kept in `time`, `owed`, `burstDue` and
 * `emitting`, which Restart resets without touching living particles. `paused` holds back
 * OnAnimate but not Simulate.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/DefineComponent.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

DEFINE_COMPONENT(ParticleSystem, duration, delay, loop, burst, rate, unscaledTime, sprites, lifetime, speed, direction,
                 radius, scale, angle, spin, area, gravity, drag, grow, colors, align, additive, trail)

namespace {

// With three values and a progress of 0.75 the place is 1.5, halfway between the second and the
// third. Progress must lie between 0 and 1; at exactly 1 the capped index repeats the last value.
template <class T>
T Along(const std::vector<T>& values, float progress, T none)
{
    if (values.empty())
        return none;
    const float place = progress * static_cast<float>(values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - std::floor(place));
}

} // namespace

template <class Visitor>
void ParticleSystem::WithChildren(Visitor visit)
{
    GetObject().Walk(Search::ActiveOnly, [&](Object& each) {
        for (const auto& component : each.Components())
            if (auto* system = dynamic_cast<ParticleSystem*>(component.get()))
                visit(*system);
    });
}

void ParticleSystem::Play()
{
    WithChildren([](ParticleSystem& system) {
        // Only a system that was paused while still emitting goes on. One that had finished or was
        // stopped starts over, paused or not.
        if (!std::exchange(system.paused, false) || !system.emitting)
            system.Restart();
    });
}

void ParticleSystem::Stop()
{
    WithChildren([](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear()
{
    WithChildren([](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::Simulate(float seconds)
{
    WithChildren([seconds](ParticleSystem& system) {
        system.paused = true;
        // After hours in the background, a little more than one whole round looks the same as all of them.
        const float longest = system.delay + system.duration + std::max(system.lifetime.x, system.lifetime.y);
        // Gravity and drag are applied once a step, so one long step would put particles elsewhere
        // than many short ones. The last step takes what is left.
        for (float left = std::min(seconds, longest + 2 * Time::MaxDelta); left > 0; left -= Time::MaxDelta)
            system.Advance(std::min(left, Time::MaxDelta));
    });
}

void ParticleSystem::OnEnable()
{
    // The sprites are looked up once and kept through later enablings, so a change to `sprites`
    // after that has no effect while `frames` is filled.
    if (frames.empty())
        for (const std::string& name : sprites)
            frames.push_back(FindSprite(name));
    random.seed(static_cast<std::minstd_rand::result_type>(EnableOrder() * 7919));

    const float longestLife = std::max(lifetime.x, lifetime.y) + Time::MaxDelta;
    // Several bursts of a loop can be alive together. With a longest life of 2.5, a duration of 1,
    // a burst of 10 and a rate of 20 that is 3 rounds, and room for 30 + 50 + 1 particles.
    const float rounds = loop && duration > 0 ? std::ceil(longestLife / duration) : 1;
    particles.reserve(
        static_cast<std::size_t>(std::max(static_cast<float>(burst) * rounds + rate * longestLife, 0.0F)) + 1);
    Restart();
}

void ParticleSystem::OnAnimate()
{
    if (!paused)
        Advance(unscaledTime ? Time::RealDelta() : Time::Delta());
}

void ParticleSystem::OnDisable()
{
    particles.clear();
    emitting = paused = false;
}

void ParticleSystem::Draw(DrawList& list)
{
    list.SetBlend(additive ? Blend::Additive : Blend::Normal);
    const float unit = list.SpriteScale();
    const Affine toLocal = GetObject().WorldTransform().Inverse();
    for (const Particle& particle : particles) {
        if (!particle.sprite)
            continue;
        // Stays below 1 and never divides by zero: Emit drops lifetimes that are not positive, and
        // Advance erases particles that reach theirs.
        const float progress = particle.age / particle.lifetime;
        // With `trail` the emission point is brought from the scene into the object's present
        // space, which cancels the object's movement since. Otherwise particles start from the
        // object wherever it is now.
        const Vec2 origin = trail ? toLocal.Apply(particle.source) : Vec2(0);
        const float heading = align ? glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
        const DrawList::Scope scope(list);
        list.PushTransform(Affine::From(origin + particle.position * unit, particle.angle + heading,
                                        Vec2(particle.scale * Along(grow, progress, 1.0F) * unit)));
        list.AddSprite(*particle.sprite, particle.sprite->Bounds(), Along(colors, progress, Color{}) * Tint());
    }
}

void ParticleSystem::Restart()
{
    time = -delay;
    owed = 0;
    burstDue = emitting = true;
}

void ParticleSystem::Advance(float seconds)
{
    if (seconds <= 0)
        return;
    // Decay by a power makes the drag independent of the step length: at a drag of 1, one step of
    // a second and ten of a tenth both keep about 0.37.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept - Vec2(0, gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!emitting)
        return;
    // Only time after the delay counts. Going from -0.1 to 0.2 at a rate of 10 owes 2 particles,
    // not 3.
    const float before = std::max(time, 0.0F);
    time += seconds;
    if (time < 0)
        return;
    owed += rate * ((loop ? time : std::min(time, duration)) - before);
    // The fraction is carried over, so that low rates are not lost to short steps: at a rate of
    // 10, steps of 0.05 emit one particle every second time.
    const float whole = std::floor(owed);
    owed -= whole;
    Emit(static_cast<int>(whole) + (std::exchange(burstDue, false) ? burst : 0));

    if (time >= duration) {
        // The overshoot is carried into the next round, whose burst comes with the next Advance. A
        // duration of 0 is set apart because fmod by zero gives NaN.
        time = duration > 0 ? std::fmod(time, duration) : 0;
        burstDue = emitting = loop;
    }
}

void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count; ++i) {
        // Angles are in degrees and y points up, as gravity lowers velocity.y: a direction of 90
        // throws straight up.
        const float radians = glm::radians(Between(direction));
        const Vec2 way(std::cos(radians), std::sin(radians));
        // Braces, unlike parentheses, fix the order of the two draws, so a seed gives the same
        // places everywhere.
        const Vec2 within{Between({-0.5F, 0.5F}), Between({-0.5F, 0.5F})};
        // The fields draw random numbers in this order, so moving one changes the pattern of a
        // seed. The sprite pointer is borrowed from `frames`, which must outlive the particles.
        const Particle particle{.position = area * within + way * Between(radius),
                                .velocity = way * Between(speed),
                                .source = GetObject().WorldTransform().origin,
                                .lifetime = Between(lifetime),
                                .scale = Between(scale),
                                .angle = Between(angle),
                                .spin = Between(spin),
                                .sprite = frames.empty() ? nullptr : frames[random() % frames.size()].get()};
        if (particle.lifetime > 0)
            particles.push_back(particle);
    }
}

float ParticleSystem::Between(Vec2 range)
{
    return Lerp(range.x, range.y, std::generate_canonical<float, 24>(random));
}
