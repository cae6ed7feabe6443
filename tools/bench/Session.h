#pragma once

// The whole game with a 1280 x 720 window off screen, played by the pilot as far as the town. Its player has cleared
// every dungeon and has energy for any number of runs.

#include "engine/platform/TempFolder.h"
#include "engine/render/RenderDevice.h"
#include "tools/pilot/Pilot.h"

namespace bench {

constexpr int FramesPerSecond = 45;
constexpr int FirstStage = 20001;

class Session {
public:
    // No frame is drawn until Graphics::SetDrawsFrames says so.
    Session();

    // Each returns when the cover has gone.
    void EnterStage(int stageId);
    void EnterTown();
    // Holds the button, with a cart that is healed after every frame, until the result shows.
    void Ride(const std::function<void()>& afterFrame = {});
    static void Heal();

    // All of a frame but handing its picture to the driver.
    void ComposedFrames(int count = 1);
    // Long enough for the weather to fill the sky, and for a timer to show each digit in each place.
    void Settle() { ComposedFrames(70 * FramesPerSecond); }

private:
    TempFolder folder;

public:
    pilot::Pilot pilot;
    RenderDevice& device;
};

} // namespace bench
