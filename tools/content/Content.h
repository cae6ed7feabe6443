#pragma once

// The content tool as a library: from a folder of sources to what the game and its server read.

#include "tools/content/build/Options.h"

namespace content {

// Brings `out` up to date and returns the errors in the sources. If there are any, nothing is written.
std::vector<std::string> BuildContent(const Options& options);

} // namespace content
