/*
 * Formats each line once, prints it if its level or the environment calls for it, and then tells
 * the listeners, whatever was printed.
 */
#include "engine/core/Log.h"

#include "engine/core/ApplicationState.h"

#include <array>
#include <cstdio>
#include <cstdlib>

Listeners<Log::Level, std::string_view>& Log::OnLine()
{
    static const PerApplication<Listeners<Level, std::string_view>> listeners;
    return *listeners;
}

void Log::Write(Level level, fmt::string_view format, fmt::format_args args)
{
    static const bool verbose = std::getenv("TRUNDLE_VERBOSE") != nullptr;
    static constexpr std::array LevelNames{"info", "warning", "error"};

    const std::string line = fmt::vformat(format, args);
    if (verbose || level != Level::Info)
        std::fprintf(stderr, "%s: %s\n", LevelNames[static_cast<std::size_t>(level)], line.c_str());
    // Without an application there is no list, and asking for it would throw.
    if (ApplicationState::Exists())
        OnLine()(level, line);
}
