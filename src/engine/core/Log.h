#pragma once

// The log: lines on standard error, from any thread. Information is written only when TRUNDLE_VERBOSE is set in the
// environment. No secret may be passed to it.

#include "engine/core/Action.h"

#include <fmt/format.h>

#include <string_view>

class Log {
public:
    enum class Level { Info, Warning, Error };

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(Level::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(Level::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(Level::Error, format, fmt::make_format_args(args...));
    }

    // Hears every line of the running application's thread, whatever its level.
    static Listeners<Level, std::string_view>& OnLine();

private:
    static void Write(Level level, fmt::string_view format, fmt::format_args args);
};
