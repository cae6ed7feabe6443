/*
 * Keeps the application's clocks in one record per application. Start sets the origin of real
 * time, BeginFrame then advances real and game time, and BeginScene marks where the scene's time
 * begins. Fixed time trails game time and catches up by one step for each successful
 * TakeFixedStep.
 */
#include "engine/core/Time.h"

#include "engine/core/ApplicationState.h"
#include "engine/platform/Platform.h"

#include <algorithm>

namespace {

struct Clocks {
    double startedAt = 0;
    double frameReal = 0;
    double game = 0;
    double fixed = 0;
    double sceneStart = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::uint64_t frame = 0;
};

const PerApplication<Clocks> clocks;

} // namespace

float Time::Delta()
{
    return clocks->delta;
}

float Time::RealDelta()
{
    return clocks->realDelta;
}

double Time::Game()
{
    return clocks->game;
}

double Time::SinceSceneLoad()
{
    return clocks->game - clocks->sceneStart;
}

double Time::Real()
{
    return Platform::Instance().clock->Steady() - clocks->startedAt;
}

std::int64_t Time::Unix()
{
    return static_cast<std::int64_t>(Platform::Instance().clock->Unix());
}

std::uint64_t Time::Frame()
{
    return clocks->frame;
}

float Time::Scale()
{
    return clocks->scale;
}

void Time::SetScale(float scale)
{
    clocks->scale = scale;
}

void Time::Start()
{
    clocks->startedAt = Platform::Instance().clock->Steady();
}

void Time::BeginFrame()
{
    Clocks& c = *clocks;
    const double now = Real();
    // A frame of 3 s counts as 0.1 s. The next line still moves frameReal to now, so the excess is
    // dropped and not carried into later frames.
    c.realDelta = std::min(static_cast<float>(now - c.frameReal), MaxDelta);
    c.frameReal = now;
    c.delta = c.realDelta * c.scale;
    c.game += c.delta;
    ++c.frame;
}

void Time::BeginScene()
{
    clocks->sceneStart = clocks->game;
}

bool Time::TakeFixedStep()
{
    // With game at 0.05 and fixed at 0 this succeeds twice; a third step would reach 0.06, so the
    // remaining 0.01 waits for a later frame.
    if (clocks->fixed + FixedDelta > clocks->game)
        return false;
    clocks->fixed += FixedDelta;
    return true;
}
