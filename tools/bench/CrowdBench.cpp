// A crowd of walking monsters round the cart in a real run, against a bare Box2D step over as many moving sensors.

#include "engine/scene/World.h"
#include "foundation/resources/MVResource.h"
#include "run/monsters/MonsterMove.h"
#include "run/stage/StageLayout.h"
#include "tools/bench/Allocations.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Session.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

namespace bench {

namespace {

constexpr int Crowd = 1000;
constexpr int MeasuredFrames = 270;
constexpr float WalkingSpeed = 1.5F;

// Ten to a row, and the rows a unit apart from just above the cart's start: they touch neither it nor each other, and
// seventy or so are in view.
Vec2 PlaceInCrowd(int index)
{
    const int row = index / 10;
    return {0.5F + static_cast<float>(index % 10) * 1.5F, 3 + static_cast<float>(row)};
}

// The cart and the run screen in an empty stage, and a crowd that is yet to be added.
class Run {
public:
    Run()
    {
        session.EnterStage(FirstStage);
        for (const char* container : {"backtile", "walltile", "effecttile", "ObjectTiles", "MonsterWay", "Monsters"})
            StageLayout::FindOrMakeHolder(container).DestroyChildren();
        session.Settle();
    }

    void SetCrowd(int count)
    {
        Object& root = *World::Find(StageLayout::MonsterRoot);
        root.DestroyChildren();
        const std::shared_ptr<Template> slime = MVResource::Load("Map/AniMonster/Slime", true);
        for (int i = 0; i < count; ++i) {
            auto& monster = *slime->Instantiate<MonsterMove>(&root);
            monster.GetObject().SetLocalPosition(PlaceInCrowd(i));
            monster.m_aMoveElementArray = {{1.5F, 0, WalkingSpeed, "null"}, {0, 0, WalkingSpeed, "0"}};
            monster.MonsterStart();
        }
        session.ComposedFrames(3 * FramesPerSecond);
    }

    void Frame() { session.ComposedFrames(); }

private:
    Session session;
};

class BareSensors {
public:
    explicit BareSensors(int count)
    {
        b2PolygonShape box;
        box.SetAsBox(0.275F, 0.25F);
        for (int i = 0; i < count; ++i) {
            b2BodyDef body;
            body.type = b2_dynamicBody;
            body.position.Set(PlaceInCrowd(i).x, PlaceInCrowd(i).y);
            body.linearVelocity.Set(WalkingSpeed, 0);
            world.CreateBody(&body)->CreateFixture(&box, 1)->SetSensor(true);
        }
    }

    void Step() { world.Step(1.0F / FramesPerSecond, 8, 3); }

private:
    b2World world{{0, 0}};
};

void CrowdFrame(benchmark::State& state)
{
    Run run;
    run.SetCrowd(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto round : state)
        run.Frame();
}

void BareBox2DStep(benchmark::State& state)
{
    BareSensors sensors(Crowd);
    for ([[maybe_unused]] auto round : state)
        sensors.Step();
}

BENCHMARK(CrowdFrame)->Arg(0)->Arg(Crowd)->Arg(std::int64_t{10} * Crowd)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareBox2DStep)->Unit(benchmark::kMicrosecond);

const Figures crowdFigures("crowd", []() -> std::vector<Figure> {
    Run run;
    BareSensors sensors(Crowd);
    const auto costOf = [&](int count) {
        run.SetCrowd(count);
        return TimeRatio([&] { run.Frame(); }, [&] { sensors.Step(); }, MeasuredFrames);
    };
    const double crowd = costOf(Crowd);
    const std::uint64_t allocations = AllocationsOf([&] {
        for (int i = 0; i < MeasuredFrames; ++i)
            run.Frame();
    });
    const double tenfold = costOf(10 * Crowd);
    return {{"crowd_frame_over_bare_box2d", crowd, 0.75},
            {"tenfold_crowd_over_crowd", tenfold / crowd, 12},
            {"crowd_frame_allocations", static_cast<double>(allocations) / MeasuredFrames, 0}};
});

} // namespace

} // namespace bench
