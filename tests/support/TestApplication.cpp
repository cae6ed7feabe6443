/*
 * Runs the application frame by frame for tests, on a clock that moves only when Frames advances
 * it. Run and RunUntil both go through Frames, so their seconds are stepped time, not real time.
 */
#include "tests/support/TestApplication.h"

#include "engine/net/HttpClient.h"
#include "engine/platform/Files.h"

#include <cmath>

namespace {

Platform MakePlatform(const TestApplication& test, const std::function<void(Platform&)>& adjust)
{
    Platform platform{.clock = test.clock, .seed = 1, .dataFolder = test.folder.Path() / "files"};
    for (const char* package : {"tests.zip", "builtin.zip"})
        if (const Files::Path file = Files::ResourceFolder() / package; Files::Exists(file))
            platform.builtInPackages.push_back(file);
    // Runs last, so that it can override any of the defaults above.
    if (adjust)
        adjust(platform);
    return platform;
}

} // namespace

TestApplication::TestApplication(const std::function<void(Platform&)>& adjust)
    : application(MakePlatform(*this, adjust))
{}

void TestApplication::Frames(int count)
{
    // Requests are waited for before the clock moves, so their answers are there for the frame
    // that follows.
    for (int i = 0; i < count; ++i) {
        HttpClient::Instance().WaitUntilIdle(httpPatience);
        clock->Advance(FrameTime);
        application.RunFrame();
    }
}

void TestApplication::Run(double seconds)
{
    // Rounds to whole frames: 1 second is 45 frames, and 0.03 seconds, 1.35 frames, is one.
    Frames(static_cast<int>(std::lround(seconds / FrameTime)));
}

bool TestApplication::RunUntil(const std::function<bool()>& condition, double seconds)
{
    for (const double end = clock->Steady() + seconds; !condition(); Frames())
        if (clock->Steady() >= end)
            return false;
    return true;
}
