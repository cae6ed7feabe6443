#pragma once

// Packs drawings into `name.atlas` and its pages, `name.0.png` and so on, each no larger than it has to be.

#include "tools/content/art/Sheet.h"

namespace content {

std::vector<File> PackAtlas(const std::string& name, const std::vector<Drawing>& drawings, double scale);

} // namespace content
