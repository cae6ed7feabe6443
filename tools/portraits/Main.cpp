// Runs the scene "IconCapture" with no window and no server, until it has written a picture of every hero.

#include "engine/Application.h"
#include "engine/core/ContentFaults.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "foundation/config/ClientSettings.h"
#include "tools/portraits/IconManager.h"

#include <CLI/CLI.hpp>

// Returns 0 only if every write succeeded and no content fault was listed. Exceptions, including
// those from the setup, are logged and end in 1.
int main(int argc, char** argv)
try {
    using MV::Capture::IconManager;

    std::filesystem::path folder;
    CLI::App commandLine("Writes a 256 x 256 PNG of each hero, as the game draws him.", "trundle-portraits");
    commandLine.add_option("folder", folder, "The pictures go to AssetBundle/Profile in it")->required();
    CLI11_PARSE(commandLine, argc, argv);

    // Time moves only when the loop advances this clock, so a pose takes the same number of frames
    // on a slow machine as on a fast one, and no real waiting is needed.
    const auto clock = std::make_shared<SteppedClock>();
    Application application({.clock = clock,
                             .dataFolder = folder,
                             .builtInPackages = {Files::ResourceFolder() / "builtin.zip"},
                             .kind = PlatformKind::Desktop});
    ClientSettings::Instance() = ClientSettings::Load({});
    Scenes::Instance().Load("IconCapture");
    // The first frame loads the scene, and the second starts it.
    for (int frame = 0; frame < 2 || IconManager::Instance().IsRendering(); ++frame) {
        // The loop needs its minimum of two frames because no routine runs before the scene has
        // started, and IsRendering alone would end it at once. The clock goes first, so that each
        // frame sees time pass.
        clock->Advance(Time::MaxDelta);
        application.RunFrame();
    }

    // A content fault fails the whole run even if every picture was written, since a hero may then
    // be pictured incompletely.
    if (IconManager::Instance().FailureCount() > 0 || !ContentFaults::List().empty())
        return 1;
    fmt::print("The portraits are in {}\n", IconManager::Folder().string());
    return 0;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return 1;
}
