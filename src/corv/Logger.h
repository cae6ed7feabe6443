#pragma once

#include "corv/ResultAPI.h"

#include <string_view>

// The game's lines in the SDK's log. Every call is answered at once and none can fail.

namespace corv {

namespace Logger {

// Also writes the line to the engine's log while the SDK's log switch is on.
void log(const std::string& msg);
// The line with which a listener, named as "Class.Method", reports its answer; `details` follow the result.
void logCallback(std::string_view listener, const ResultAPI& result, std::string_view details = {});

std::string getLogUserId();
void setLogUserId(const std::string& logUserId);
bool isRemoteLogging();
void setIsRemoteLogging(bool isRemoteLogging);
bool isToast();
void setIsToast(bool isToast);

} // namespace Logger
} // namespace corv
