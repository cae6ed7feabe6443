#pragma once

#include "tools/content/build/Build.h"

namespace content {

// For artists: a PNG of all the sprites of an art folder or of one sheet, each above its name.
std::string DrawPreview(const Build& build, const Path& folderOrSheet);

} // namespace content
