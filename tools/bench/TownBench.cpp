// A steady frame of each of the five towns, with the hub on top, heroes in the street and the countdowns running.

#include "engine/platform/Files.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/Graphics.h"
#include "tools/bench/Allocations.h"
#include "tools/bench/Figures.h"
#include "tools/pilot/Commands.h"
#include "tools/pilot/Pilot.h"

#include <algorithm>

namespace bench {

namespace {

constexpr int Towns = 5;
// Long enough for the weather to fill the sky and for every digit of a countdown to be shown.
constexpr int SettlingFrames = 45 * 70;
constexpr int MeasuredFrames = 45 * 10;

const Figures townFigures("town", []() -> std::vector<Figure> {
    std::size_t drawCalls = 0;
    std::uint64_t allocations = 0;
    for (int town = 1; town <= Towns; ++town) {
        const TempFolder folder;
        pilot::Options options;
        options.data = folder.Path() / "data";
        options.player = folder.Path() / "player.json";
        const Json holdings = Json::Object({{"103", 1}, {"105", 1}});
        Files::Write(options.player,
                     Json::Object({{"nickname", "Bench"}, {"clearedDungeons", town}, {"holdings", holdings}}).Dump());
        pilot::Pilot pilot(options);
        pilot::RunScript(pilot, "until TitleView.startBtn \n tap TitleView.startBtn \n until scene TownScene");

        const auto run = [&](int frames) {
            for (int frame = 0; frame < frames; ++frame) {
                pilot.Frames();
                drawCalls = std::max(drawCalls, Graphics::Instance().Compose().Batches().size());
            }
        };
        run(SettlingFrames);
        allocations += AllocationsOf([&] { run(MeasuredFrames); });
    }
    return {{"town_draw_calls", static_cast<double>(drawCalls), 30},
            {"town_allocations", static_cast<double>(allocations) / (Towns * MeasuredFrames), 0}};
});

} // namespace

} // namespace bench
