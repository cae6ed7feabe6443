/*
 * Ties the command line's options to the fields of GameOptions, which are filled when CLI11
 * parses, not when Declare returns. The object must therefore stay in place until then.
 */
#include "app/GameOptions.h"

#include "engine/core/Strings.h"

#include <CLI/CLI.hpp>

void GameOptions::Declare(CLI::App& commandLine)
{
    const auto readWindow = [this](const std::string& size) {
        constexpr int Smallest = 160;
        constexpr int Largest = 16384;
        const auto sides = Split(size, "x");
        // 1280x720 gives 1280 and 720. A side that is no number becomes 0 and fails the minimum of
        // 160, while 800x600x2 is refused for having three sides.
        windowWidth = ParseNumber<int>(sides.front()).value_or(0);
        windowHeight = ParseNumber<int>(sides.back()).value_or(0);
        if (sides.size() != 2 || std::min(windowWidth, windowHeight) < Smallest ||
            std::max(windowWidth, windowHeight) > Largest)
            throw CLI::ValidationError("--window", "\"" + size + "\" is not a size such as 1280x720");
    };

    commandLine.add_option("--data", data, "Where the downloads, the account and the saved game are kept")
        ->type_name("DIR");
    commandLine.add_option("--settings", settings, "A JSON file that overrides the default settings")
        ->type_name("FILE");
    commandLine.add_option_function<std::string>("--window", readWindow, "A window of this size, not the whole screen")
        ->type_name("WxH");
    commandLine.add_option("--scene", scene, "The scene to start in, such as BossRaid")->type_name("NAME");
    commandLine.set_version_flag("--version", "Trundle " TRUNDLE_VERSION);
}
