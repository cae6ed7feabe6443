#pragma once

// An application for one test: no window, a stepped clock, a data folder that is removed afterwards, and the built-in
// resources together with those of tests/assets.

#include "engine/Application.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

// A new folder that is removed with all that it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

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
