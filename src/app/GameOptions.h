#pragma once

// What the command line says about a launch. The game and the pilot take the same options.

#include <filesystem>
#include <string>

namespace CLI {
class App;
}

struct GameOptions {
    // Adds --data, --settings, --window, --scene and --version.
    void Declare(CLI::App& commandLine);

    std::filesystem::path data;
    std::filesystem::path settings;
    // Both 0 for the whole screen.
    int windowWidth = 0;
    int windowHeight = 0;
    std::string scene = "TitleScene";
};
