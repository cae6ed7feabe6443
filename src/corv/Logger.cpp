/*
 * Sends log lines and log settings to the SDK through calls that need no listener. Listener
 * reports are formatted first and then take the same path as a plain line. The settings go through
 * Get and Set, which use the method name as the value's key.
 */
#include "corv/Logger.h"

#include "corv/Configuration.h"
#include "corv/messages/Call.h"
#include "engine/core/Log.h"

namespace corv::Logger {
namespace {

constexpr std::string_view Class = "Logger";

} // namespace

void log(const std::string& msg)
{
    // The switch governs the engine's log alone; the SDK gets the line either way.
    if (Configuration::getUseLog())
        Log::Info("{}", msg);
    Call(Class, "log").With("tag", std::string()).With("level", std::string("L")).With("msg", msg).Send();
}

void logCallback(std::string_view listener, const ResultAPI& result, std::string_view details)
{
    log(fmt::format("{}() Callback\nresult = {}\n{}", listener, result.toString(), details));
}

std::string getLogUserId()
{
    return Get<std::string>(Class, "getLogUserId");
}

void setLogUserId(const std::string& logUserId)
{
    Set(Class, "setLogUserId", logUserId);
}

bool isRemoteLogging()
{
    return Get<bool>(Class, "isRemoteLogging");
}

void setIsRemoteLogging(bool isRemoteLogging)
{
    Set(Class, "setIsRemoteLogging", isRemoteLogging);
}

bool isToast()
{
    return Get<bool>(Class, "isToast");
}

void setIsToast(bool isToast)
{
    Set(Class, "setIsToast", isToast);
}

} // namespace corv::Logger
