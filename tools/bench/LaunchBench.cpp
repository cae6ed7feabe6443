// From the start of the process to its first frame: the game on a device that has run it before, against a bare SDL
// program.

#include "engine/platform/TempFolder.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Programs.h"

namespace bench {

namespace {

constexpr int Rounds = 31;

void RunToFirstFrame(const std::string& program, std::vector<std::string> arguments = {})
{
    const std::string preload = "LD_PRELOAD=" + (ProgramFolder() / "exit-at-first-frame.so").string();
    if (!RunProgram(program, std::move(arguments), {preload}))
        throw std::runtime_error(program + " did not reach its first frame");
}

const Figures launchFigures("launch", []() -> std::vector<Figure> {
    const TempFolder data;
    const auto game = [&data] { RunToFirstFrame("trundle", {"--data", data.Path(), "--window", "1280x720"}); };
    const auto bare = [] { RunToFirstFrame("bare-window"); };
    game();
    return {{"launch_time_over_bare_sdl", TimeRatio(game, bare, Rounds), 1.3}};
});

} // namespace

} // namespace bench
