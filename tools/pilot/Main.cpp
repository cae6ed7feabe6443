/*
 * Runs pilot commands from a script or standard input against one Pilot and prints a JSON answer
 * for each. A script stops at its first failure; typed commands go on, but one failure is enough
 * for exit code 1. Exceptions outside a command are logged and also give 1.
 */
#include "engine/core/Log.h"
#include "engine/platform/TempFolder.h"
#include "tools/pilot/Commands.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
try {
    pilot::Options options;
    std::string script;
    CLI::App commandLine("Plays Trundle with no window, by one command a line. Without --data it keeps nothing.",
                         "trundle-pilot");
    options.Declare(commandLine);
    commandLine.add_option("--seed", options.seed, "One seed gives one run");
    commandLine.add_option("--player", options.player, "Start as a prepared player: midgame or endgame")
        ->type_name("NAME");
    commandLine.add_option("script", script, "The commands; standard input without it")->check(CLI::ExistingFile);
    CLI11_PARSE(commandLine, argc, argv);

    // Declared before the pilot and so destroyed after it: the folder must last as long as the
    // pilot may use it.
    std::optional<TempFolder> scratch;
    if (options.data.empty())
        options.data = scratch.emplace().Path();
    pilot::Pilot pilot(options);

    std::ifstream file(script);
    std::istream& input = script.empty() ? std::cin : file;
    bool failed = false;
    // Whoever types the commands may go on after a failure; a script may not.
    for (std::string line; !(failed && !script.empty()) && std::getline(input, line);) {
        if (!pilot::IsCommand(line))
            continue;
        const Json answer = pilot::Execute(pilot, line);
        // Flushed at once, so that a program feeding commands can wait for each answer.
        std::cout << answer.Dump() << '\n' << std::flush;
        failed |= !answer["ok"].AsBool();
    }
    return failed ? 1 : 0;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return 1;
}
