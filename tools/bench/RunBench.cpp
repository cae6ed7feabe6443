// Frames of real runs: a crowd of walking monsters round the cart, against a bare Box2D step over as many moving
// sensors, and the draw calls of the stages as they are shipped.

#include "engine/platform/TempFolder.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "foundation/resources/MVResource.h"
#include "foundation/scenes/MVSceneManager.h"
#include "foundation/tables/StageTables.h"
#include "gamestate/dungeon/IngameDungeonContoller.h"
#include "run/monsters/MonsterMove.h"
#include "run/stage/StageLayout.h"
#include "tools/bench/Allocations.h"
#include "tools/bench/Figures.h"
#include "tools/pilot/Pilot.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

namespace bench {

namespace {

constexpr int Crowd = 1000;
constexpr int FirstStage = 20001;
constexpr int FramesPerSecond = 45;
constexpr int MeasuredFrames = 270;
constexpr float WalkingSpeed = 1.5F;

// Ten to a row, and the rows a unit apart from just above the cart's start: they touch neither it nor each other, and
// seventy or so are in view.
Vec2 PlaceInCrowd(int index)
{
    return {0.5F + static_cast<float>(index % 10) * 1.5F, 3 + static_cast<float>(index / 10)};
}

// The whole game, played by the pilot as far as a stage.
class Run {
public:
    Run() : player(OptionsIn(folder))
    {
        player.Until("TitleView.startBtn");
        player.Tap("TitleView.startBtn");
        player.UntilScene(MVSceneManager::TownScene);
    }

    void Enter(int stageId)
    {
        player.Seconds(0.5);
        IngameDungeonContoller::SetSelectedDungeonID(stageId);
        MVSceneManager::Instance().ChangeSceneNoneCheck(MVSceneManager::DungeonScene);
        player.Until("DungeonScene.LoadingPanel");
        player.UntilGone("DungeonScene.LoadingPanel");
    }

    // Leaves the cart and the run screen, and a crowd that is yet to be added.
    void EnterEmptyStage()
    {
        Enter(FirstStage);
        for (const char* container : {"backtile", "walltile", "effecttile", "ObjectTiles", "MonsterWay", "Monsters"})
            StageLayout::FindOrMakeHolder(container).DestroyChildren();
        // A digit that the timer draws for the first time in a place goes into the glyph cache.
        for (int i = 0; i < 70 * FramesPerSecond; ++i)
            Frame();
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
        for (int i = 0; i < 3 * FramesPerSecond; ++i)
            Frame();
    }

    // All of a frame but handing its picture to the driver.
    void Frame()
    {
        player.Frames();
        Graphics::Instance().Compose();
    }

    int MostDrawCallsOnTheWay()
    {
        int most = 0;
        player.Press("DungeonKeyListener");
        while (player.Popups().size() == 1) {
            most = std::max(most, static_cast<int>(Graphics::Instance().Compose().Batches().size()));
            player.Frames(5);
        }
        player.Release();
        return most;
    }

private:
    static pilot::Options OptionsIn(const TempFolder& folder)
    {
        pilot::Options options;
        options.data = folder.Path();
        options.player = "endgame";
        return options;
    }

    TempFolder folder;
    pilot::Pilot player;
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
    run.EnterEmptyStage();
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

BENCHMARK(CrowdFrame)->Arg(0)->Arg(Crowd)->Arg(10 * Crowd)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareBox2DStep)->Unit(benchmark::kMicrosecond);

const Figures runFigures([]() -> std::vector<Figure> {
    Run run;
    BareSensors sensors(Crowd);
    const auto costOf = [&](int count) {
        run.SetCrowd(count);
        return TimeRatio([&] { run.Frame(); }, [&] { sensors.Step(); }, MeasuredFrames);
    };
    run.EnterEmptyStage();
    const double crowd = costOf(Crowd);
    const std::uint64_t allocations = AllocationsOf([&] {
        for (int i = 0; i < MeasuredFrames; ++i)
            run.Frame();
    });
    const double tenfold = costOf(10 * Crowd);

    int drawCalls = 0;
    for (const auto& stage : MV::Table::StageInfoTableLoader::Instance().ToList()) {
        if (stage.floorNum == 1) {
            run.Enter(stage.idNum);
            drawCalls = std::max(drawCalls, run.MostDrawCallsOnTheWay());
        }
    }
    return {{"crowd_frame_over_bare_box2d", crowd, 0.75},
            {"tenfold_crowd_over_crowd", tenfold / crowd, 12},
            {"crowd_frame_allocations", static_cast<double>(allocations) / MeasuredFrames, 0},
            {"run_draw_calls", static_cast<double>(drawCalls), 15}};
});

} // namespace

} // namespace bench
