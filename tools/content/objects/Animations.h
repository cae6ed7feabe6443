#pragma once

#include "tools/content/build/Build.h"

namespace content {

// An animation source as the JSON text that the game reads.
std::string ExpandAnimation(const Build& build, const Path& source);

} // namespace content
