#pragma once

// For artists: a PNG of all the sprites of an art folder or of one sheet, each above its name.

#include "tools/content/build/Build.h"

namespace content {

std::string DrawPreview(const Build& build, const Path& folderOrSheet);

} // namespace content
