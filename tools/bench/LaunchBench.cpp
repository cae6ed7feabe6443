// From the start of the process to its first frame: the game on a device that has run it before, against a bare SDL
// program. Without a display both draw off screen.

#include "engine/platform/TempFolder.h"
#include "tools/bench/Figures.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace {

constexpr int Rounds = 15;

std::vector<char*> PointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The program and the preloaded library lie beside this program.
void RunToFirstFrame(const std::string& program, std::vector<std::string> arguments = {})
{
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    arguments.insert(arguments.begin(), programs / program);
    std::vector<std::string> environment{"LD_PRELOAD=" + (programs / "exit-at-first-frame.so").string()};
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        environment.emplace_back("SDL_VIDEODRIVER=offscreen");
    for (char** variable = environ; *variable; ++variable)
        environment.emplace_back(*variable);

    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, arguments[0].c_str(), nullptr, nullptr, PointersTo(arguments).data(),
                    PointersTo(environment).data()) != 0 ||
        waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(program + " did not reach its first frame");
}

const bench::Figures launch([] {
    const TempFolder data;
    const auto game = [&data] { RunToFirstFrame("trundle", {"--data", data.Path(), "--window", "1280x720"}); };
    const auto bare = [] { RunToFirstFrame("bare-window"); };
    game();
    return std::vector<bench::Figure>{{"launch_time_over_bare_sdl", bench::TimeRatio(game, bare, Rounds), 1.3}};
});

} // namespace
