#pragma once

#include "standin/server/rules/Turn.h"

#include <string_view>

namespace standin {

// Runs one of the commands that concern the player alone, and gives its answer record. Throws Refusal, also for an
// unknown name, and JsonError for a request record that cannot be read.
Json RunCommand(Turn& turn, std::string_view name, const Json& requestData);

} // namespace standin
