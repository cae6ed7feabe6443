#pragma once

// An application for one test: no window, a stepped clock, a data folder that is removed afterwards, and the built-in
// resources together with those of tests/assets.

#include "engine/Application.h"
#include "engine/platform/TempFolder.h"

#include <chrono>
#include <functional>
#include <memory>

class TestApplication {
public:
    static constexpr double FrameTime = 1.0 / 45;

    // The function may change the platform before the application starts.
    explicit TestApplication(const std::function<void(Platform&)>& adjust = {});

    void Frames(int count = 1);
    void Run(double seconds);
    // False if the condition does not come true within that much of the stepped clock.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 120);

    // How long each frame waits for the requests in flight, so that the network's speed plays no part in a test.
    std::chrono::milliseconds httpPatience{10'000};

    TempFolder folder;
    std::shared_ptr<SteppedClock> clock = std::make_shared<SteppedClock>();
    Application application;
};
