#pragma once

// The game's debug log, which is silent in this build: every call takes a message or a format with its arguments,
// perhaps with a context object, and drops them. What a player or developer must learn goes to the engine's log.
struct MVDebug {
    static void Log(const auto&...) {}
    static void LogWarning(const auto&...) {}
    static void LogError(const auto&...) {}
    static void LogFormat(const auto&...) {}
    static void LogWarningFormat(const auto&...) {}
    static void LogErrorFormat(const auto&...) {}
    static void LogException(const auto&...) {}
};
