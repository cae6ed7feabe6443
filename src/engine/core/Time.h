#pragma once

// The running application's clocks, in seconds. Game time follows the time scale and stands still at 0; real time does
// not.

#include <cstdint>

class Time {
public:
    static constexpr float FixedDelta = 0.02F;
    // No frame counts for more, however long it took.
    static constexpr float MaxDelta = 0.1F;

    // The length of this frame in game time and in real time.
    static float Delta();
    static float RealDelta();

    static double Game();
    static double SinceSceneLoad();
    // Since the application started; it runs on while the application is in the background.
    static double Real();
    // Since 1970, UTC.
    static std::int64_t Unix();
    static std::uint64_t Frame();

    static float Scale();
    static void SetScale(float scale);

private:
    friend class Application;
    friend class Scenes;

    static void Start();
    static void BeginFrame();
    static void BeginScene();
    // Whether a whole fixed step of game time is waiting, which it then uses up.
    static bool TakeFixedStep();
};
