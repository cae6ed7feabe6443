/*
 * Starts a program from this executable's own folder, waits for it and turns its end into an
 * answer or an exception. A nonzero exit code is an answer, while a crash or a failed start
 * throws.
 */
#include "tools/bench/Programs.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace bench {

namespace {

std::vector<char*> PointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    // One more for the null pointer that ends the list. The pointers are valid only while `texts`
    // is neither changed nor destroyed.
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

std::filesystem::path ProgramFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

bool RunProgram(const std::string& program, std::vector<std::string> arguments, std::vector<std::string> environment)
{
    arguments.insert(arguments.begin(), ProgramFolder() / program);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        environment.emplace_back("SDL_VIDEODRIVER=offscreen");
    // The inherited variables go last, because getenv takes the first of two entries with one
    // name: what the caller passes wins.
    for (char** variable = environ; *variable; ++variable)
        environment.emplace_back(*variable);

    pid_t child = 0;
    int status = 0;
    // The temporary pointer lists live until the whole condition has been evaluated, so they
    // outlast the spawn.
    if (posix_spawn(&child, arguments[0].c_str(), nullptr, nullptr, PointersTo(arguments).data(),
                    PointersTo(environment).data()) != 0 ||
        waitpid(child, &status, 0) != child)
        throw std::runtime_error("cannot run " + program);
    if (WIFSIGNALED(status))
        throw std::runtime_error(program + " has crashed");
    return status == 0;
}

} // namespace bench
