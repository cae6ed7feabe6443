/*
 * Runs one outside program at a time and waits for it to end. What it prints goes to a log file in
 * the scratch folder, which is read back as the result or as the text of the error.
 */
#include "tools/content/sound/Workshop.h"

#include "engine/core/Strings.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace content {

std::string Workshop::Run(std::vector<std::string> arguments, int line) const
{
    // These point into the strings of `arguments`, which must not change until the program has
    // been started. The list has to end with a null pointer.
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    const std::string log = FileName("log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Truncating clears the log of the run before. The order of the two actions matters: the error
    // output is made a copy of the standard output, which must already lead to the log.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0)
        throw SourceError(source, fmt::format("needs the program {}, which cannot be run", arguments[0]));

    int status = 0;
    const bool ended = waitpid(child, &status, 0) == child;
    std::string printed = ReadFile(log);
    // The status is other than zero both for a failing exit code and for an end by a signal.
    if (!ended || status != 0)
        throw SourceError({source.file, line}, fmt::format("{} failed: {}", arguments[0], Trim(printed)));
    return printed;
}

} // namespace content
