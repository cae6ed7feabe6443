#pragma once

// Throws out short-lived sprites, in a burst or at a rate; its object owns it. Lengths are in interface units, in the
// world as below a panel. Its operations reach the systems on its object's descendants too.

#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"

#include <random>
#include <string>
#include <vector>

class ParticleSystem final : public Renderer {
    COMPONENT(ParticleSystem, Renderer)

public:
    // Starts emitting from time 0, as enabling it does. A system that is paused goes on from where it was instead.
    void Play();
    // Emits no more; the particles that are out live on.
    void Stop();
    void Clear();
    // Moves on by that much, and stays paused until the next Play.
    void Simulate(float seconds);

    // These two tell of this system alone.
    bool IsEmitting() const { return emitting; }
    std::size_t ParticleCount() const { return particles.size(); }

    void OnEnable() override;
    void OnAnimate() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;

    // It emits for `duration` seconds, after `delay`: `burst` particles at the start and `rate` in each second.
    float duration = 1;
    float delay = 0;
    bool loop = false;
    int burst = 0;
    float rate = 0;
    bool unscaledTime = false;

    // Each particle takes one of the sprites, and of each pair below a number between the two.
    std::vector<std::string> sprites;
    Vec2 lifetime{1};
    Vec2 speed{0};
    Vec2 direction{0, 360};
    // How far along its direction it starts.
    Vec2 radius{0};
    Vec2 scale{1};
    Vec2 angle{0};
    Vec2 spin{0};

    // The size of a box around the object, anywhere in which a particle may start.
    Vec2 area{0};
    // Downwards.
    float gravity = 0;
    // How quickly it slows: at 1 it keeps about a third of its speed each second.
    float drag = 0;
    // Both are spread evenly over a particle's life; `grow` multiplies its scale.
    std::vector<float> grow{1};
    std::vector<Color> colors{Color{}, Color{}, Color{}.WithAlpha(0)};
    // Turns the sprite's right side the way it flies.
    bool align = false;
    bool additive = false;
    // Particles stay behind when the object moves.
    bool trail = false;

private:
    struct Particle {
        Vec2 position{0};
        Vec2 velocity{0};
        // Where the object was in the scene when it was emitted.
        Vec2 source{0};
        float age = 0;
        float lifetime = 1;
        float scale = 1;
        float angle = 0;
        float spin = 0;
        const SpriteFrame* sprite = nullptr;
    };

    template <class Visitor>
    void WithChildren(Visitor visit);
    void Restart();
    void Advance(float seconds);
    void Emit(int count);
    float Between(Vec2 range);

    std::vector<SpritePtr> frames;
    std::vector<Particle> particles;
    // Its own, so that what is only seen does not use up the numbers of the game's rules.
    std::minstd_rand random;
    // Negative during the delay.
    float time = 0;
    float owed = 0;
    bool burstDue = false;
    bool emitting = false;
    bool paused = false;
};
