/*
 * Formats a result as log text, mentioning the latency only when it is not zero.
 */
#include "corv/ResultAPI.h"

#include <fmt/core.h>

std::string corv::ResultAPI::toString() const
{
    const std::string latency = latencyMs != 0 ? fmt::format(", latencyMs = {}", latencyMs) : "";
    return fmt::format("ResultAPI {{ code = {}, msg = {}{} }}\n", errorCode, errorMessage, latency);
}
