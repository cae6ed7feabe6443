/*
 * Runs a launch from the command line to the closing of the window, and turns an exception into a
 * log line and exit code 1.
 */
#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Graphics.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
try {
    GameOptions options;
    CLI::App commandLine("Trundle: ride a mine cart through the dungeons, and trade what you bring home.", "trundle");
    options.Declare(commandLine);
    // This macro returns from main by itself after --help, --version or a bad option.
    CLI11_PARSE(commandLine, argc, argv);
    if (options.data.empty())
        options.data = Files::DefaultDataFolder();

    const Game game(options, {.clock = std::make_shared<SystemClock>(), .audible = true});
    WindowOptions window{.title = "Trundle"};
    // A width of 0 means that --window was not given.
    if (options.windowWidth > 0)
        window = {window.title, WindowMode::Windowed, options.windowWidth, options.windowHeight};
    Graphics::Instance().OpenWindow(window).Run();
    return 0;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return 1;
}
