#include "engine/data/Json.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "standin/server/Server.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace {

// Blocks the signals that end the program, in this thread and in those started after it.
sigset_t BlockStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

Json SettingsToReach(const standin::Server& server)
{
    const ClientSettings& settings = server.Settings();
    return Json::Object({{"gateway", settings.gateway},
                         {"hub", settings.hub},
                         {"imageHostLive", settings.imageHostLive},
                         {"imageHostSandbox", settings.imageHostSandbox},
                         {"caFile", settings.caFile}});
}

} // namespace

int main(int argc, char** argv)
try {
    std::filesystem::path dataFolder = Files::DefaultDataFolder();
    std::filesystem::path settingsFile;
    standin::ServerOptions options;

    CLI::App commandLine(
        "Trundle's stand-in server. Once it listens, it prints the settings that lead a client to it.");
    commandLine.add_option("--data", dataFolder, "The data folder; the server keeps to server/ in it")
        ->type_name("DIR");
    commandLine.add_option("--port", options.port, "The loopback port; a free one without it")
        ->check(CLI::Range(0, 65535));
    commandLine.add_option("--settings", settingsFile, "Settings that override the defaults")->type_name("FILE");
    commandLine.add_option("--seed", options.seed, "Makes the draws repeatable");
    commandLine.add_flag("--dev", options.dev, "Allows the command DevAddItem");
    // Returns from main by itself, with CLI11's exit code, after --help or a bad argument, so
    // nothing below runs then.
    CLI11_PARSE(commandLine, argc, argv);
    options.dataFolder = dataFolder / "server";

    // New threads inherit the signal mask, so this comes before the server starts its own. A
    // thread with SIGTERM unblocked could take the signal, and the process would die without
    // reaching the end of main.
    const sigset_t stopSignals = BlockStopSignals();
    const standin::Server server(options, ClientSettings::Load(settingsFile), std::make_shared<SystemClock>());
    server.WaitUntilReady();
    // endl flushes, so a parent process reading a pipe gets the settings now.
    std::cout << SettingsToReach(server).Dump() << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "trundle-server: " << error.what() << '\n';
    return 1;
}
