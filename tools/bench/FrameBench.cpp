// A whole frame of the engine with 600 tiles, 60 moving sprites and 10 labels, against a loop that does nothing but
// hand the same quads to SDL.

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRoot.h"
#include "tests/support/TestApplication.h"
#include "tools/bench/Allocations.h"
#include "tools/bench/BareFrame.h"
#include "tools/bench/Figures.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace bench {

namespace {

constexpr int TileColumns = 30;
constexpr int TileRows = 20;
constexpr int Walkers = 60;
constexpr int Labels = 10;
constexpr int WarmUpFrames = 20;
constexpr int MeasuredFrames = 300;

// Walks in a circle round where it started, in front of those above it.
class Walker : public Component {
    COMPONENT(Walker, Component)

public:
    // Taken at the start and not in a constructor, because the scene places the object before it
    // adds this component.
    void OnStart() override { center = GetObject().LocalPosition(); }
    void OnUpdate() override
    {
        // The starting x shifts the phase, so that columns of walkers are at different points of
        // their circles.
        const float angle = static_cast<float>(Time::Game()) + center.x;
        const Vec2 place = center + Vec2(std::cos(angle), std::sin(angle)) * 0.6F;
        GetObject().SetLocalPosition(place);
        // A lower place gets a higher order: y = 2.3 gives 77, y = -2.3 gives 123. The orders
        // change as the walkers move, so sorting is part of the measured frame.
        Get<SpriteRenderer>()->SetSortingOrder(100 - static_cast<int>(place.y * 10));
    }

private:
    Vec2 center{0};
};

DEFINE_COMPONENT(Walker)

// The middle of a cell of a grid that fills the view.
Vec2 CellCenter(const Rect& view, int index, int columns, int rows)
{
    // With 10 columns and 6 rows, index 13 is column 3 of row 1, and its middle lies at 3.5/10 of
    // the width and 1.5/6 of the height from view.min.
    return view.min + (Vec2(index % columns, index / columns) + 0.5F) / Vec2(columns, rows) * view.Size();
}

Object& AddSprite(std::string_view name, Vec2 place)
{
    Object& object = Object::Create(std::string(name));
    object.SetLocalPosition(place);
    object.Add<SpriteRenderer>().SetSprite(name);
    return object;
}

class BusyScene {
public:
    // The scene is complete and has run its warm-up when this returns, so callers can measure from
    // their first frame on.
    BusyScene() : bare(Graphics::Instance().OpenWindow({.mode = WindowMode::Offscreen}).Device())
    {
        const Rect view = Object::Create("camera").Add<Camera>().View();
        for (int i = 0; i < TileColumns * TileRows; ++i)
            AddSprite("card_corners", view.min + Vec2(i % TileColumns, i / TileColumns) * TileSize(view))
                .SetLocalScale(TileSize(view));
        for (int i = 0; i < Walkers; ++i)
            AddSprite("icon_gold", CellCenter(view, i, Walkers / 6, 6)).Add<Walker>();
        for (int i = 0; i < Labels; ++i) {
            Object& object = Object::Create("label", &UIRoot::Instance().GetObject());
            object.SetLocalPosition(CellCenter(ScreenArea, i, Labels / 2, 2));
            Label& label = object.Add<Label>();
            label.SetText("광산 수레 12,480");
            label.SetOutline(3);
        }
        // The walkers start and the labels get their first pictures here, outside any measurement.
        for (int i = 0; i < WarmUpFrames; ++i)
            RunFrame();
        // Has to come after the frames above, as there is no picture to copy before them.
        // RunBareFrame draws from this copy.
        bare.CopyPicture();
    }

    void RunFrame()
    {
        // The clock moves by a fixed step, so the walkers' path doesn't depend on how fast the
        // machine is.
        test.clock->Advance(TestApplication::FrameTime);
        test.application.RunFrame();
        // Keeps the drawing of this frame within its own time, instead of letting it run into the
        // bare frame that is measured next.
        bare.WaitForPicture();
    }

    // The clock stands still here, so each round composes the same scene.
    void Compose() { Graphics::Instance().Compose(); }

    void RunBareFrame() { bare.Draw(); }

private:
    static Vec2 TileSize(const Rect& view) { return view.Size() / Vec2(TileColumns, TileRows); }

    // Must stay above `bare`: members are initialized in this order, and opening the window for
    // `bare` needs the application.
    TestApplication test;
    BareFrame bare;
};

void Frame(benchmark::State& state, void (BusyScene::*run)())
{
    // Built before the loop, where the benchmark's timer doesn't run yet.
    BusyScene scene;
    for ([[maybe_unused]] auto round : state)
        (scene.*run)();
    // Read once after the loop, so these describe the last picture and are no sum over the rounds.
    state.counters["draw calls"] = Graphics::Instance().Statistics().drawCalls;
    state.counters["quads"] = Graphics::Instance().Statistics().quads;
}

BENCHMARK_CAPTURE(Frame, Engine, &BusyScene::RunFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, DrawListOnly, &BusyScene::Compose)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, BareSdl, &BusyScene::RunBareFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

const Figures frameFigures("frame", []() -> std::vector<Figure> {
    BusyScene scene;
    int drawCalls = 0;
    std::uint64_t allocations = 0;
    // TimeRatio calls this once a round, so the allocations add up over MeasuredFrames frames,
    // while drawCalls keeps the worst of them. With a limit of 0, a single allocation in 300
    // frames gives 0.0033 and fails.
    const auto engineFrame = [&] {
        allocations += AllocationsOf([&] { scene.RunFrame(); });
        drawCalls = std::max(drawCalls, Graphics::Instance().Statistics().drawCalls);
    };
    // Has to run before the list below is made, since it fills both counters.
    const double ratio = TimeRatio(
        engineFrame, [&] { scene.RunBareFrame(); }, MeasuredFrames);
    return {{"frame_time_over_bare_sdl", ratio, 1.1},
            {"frame_draw_calls", static_cast<double>(drawCalls), 10},
            {"frame_allocations", static_cast<double>(allocations) / MeasuredFrames, 0}};
});

} // namespace

} // namespace bench
