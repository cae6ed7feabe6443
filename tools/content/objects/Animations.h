#pragma once

// An animation source as the JSON text that the game reads.

#include "tools/content/build/Build.h"

namespace content {

std::string ExpandAnimation(const Build& build, const Path& source);

} // namespace content
