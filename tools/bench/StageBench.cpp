// The stages as they are shipped. A ride through each finds the busiest picture and the largest stage, and those two
// are then measured with drawing.

#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "foundation/tables/StageTables.h"
#include "tools/bench/Allocations.h"
#include "tools/bench/BareFrame.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Session.h"

namespace bench {

namespace {

constexpr int MeasuredFrames = 3 * FramesPerSecond;
constexpr int Builds = 5;

struct Survey {
    explicit Survey(Session& session)
    {
        for (const auto& stage : MV::Table::StageInfoTableLoader::Instance().ToList()) {
            session.EnterStage(stage.idNum);
            largest = std::max(largest, {World::FindAllComponents<Component>().size(), stage.idNum});
            int frame = 0;
            session.Ride([&] {
                Graphics::Instance().Compose();
                const DrawStatistics picture = Graphics::Instance().Statistics();
                drawCalls = std::max(drawCalls, picture.drawCalls);
                busiest = std::max(busiest, {picture.quads, stage.idNum, ++frame});
            });
        }
    }

    struct Size {
        std::size_t components = 0;
        int stageId = 0;
        auto operator<=>(const Size&) const = default;
    } largest;
    struct Moment {
        int quads = 0;
        int stageId = 0;
        int frame = 0;
        auto operator<=>(const Moment&) const = default;
    } busiest;
    int drawCalls = 0;
};

// The cart waits at the start while the monsters walk and the timer runs.
double AllocationsWhileWaiting(Session& session)
{
    session.Settle();
    Graphics::Instance().SetDrawsFrames(true);
    session.pilot.Seconds(1);
    const std::uint64_t allocations = AllocationsOf([&] { session.pilot.Frames(MeasuredFrames); });
    Graphics::Instance().SetDrawsFrames(false);
    return static_cast<double>(allocations) / MeasuredFrames;
}

struct RideCost {
    double overBareSdl = 0;
    // Of the median frame: a hit or a stop does allocate.
    double allocations = 0;
};

RideCost RideFrom(Session& session, int firstFrame)
{
    BareFrame bare(session.device);
    std::vector<double> allocations;
    RideCost cost;
    int frame = 0;
    session.Ride([&] {
        if (++frame != firstFrame)
            return;
        Graphics::Instance().SetDrawsFrames(true);
        cost.overBareSdl = bare.RatioOf(
            [&] {
                allocations.push_back(static_cast<double>(AllocationsOf([&] { session.pilot.Frames(); })));
                session.Heal();
            },
            MeasuredFrames);
        Graphics::Instance().SetDrawsFrames(false);
    });
    cost.allocations = Median(allocations);
    return cost;
}

// From the town until the cover has gone, with the reading of pictures and the frames on the way.
double BuildingWork(Session& session, int stageId)
{
    return MedianOf(Builds, [&] {
        session.EnterTown();
        Graphics::Instance().SetDrawsFrames(true);
        session.pilot.Frames();
        const double work = WorkOf([&] {
            session.EnterStage(stageId);
            session.pilot.Frames();
        });
        Graphics::Instance().SetDrawsFrames(false);
        return work * FramesPerSecond;
    });
}

const Figures stageFigures("stage", []() -> std::vector<Figure> {
    Session session;
    const Survey survey(session);
    session.EnterStage(survey.busiest.stageId);
    const double waiting = AllocationsWhileWaiting(session);
    const RideCost ride = RideFrom(session, std::max(1, survey.busiest.frame - MeasuredFrames / 2));
    return {{"busiest_stage_frame_over_bare_sdl", ride.overBareSdl, 1.1},
            {"stage_draw_calls", static_cast<double>(survey.drawCalls), 15},
            {"stage_allocations_waiting", waiting, 0},
            {"stage_allocations_riding", ride.allocations, 0},
            {"largest_stage_build_in_frames", BuildingWork(session, survey.largest.stageId), 10}};
});

} // namespace

} // namespace bench
