#pragma once

// A folder under art/ as one of its variants sees it: what makes one atlas, or one set of pictures.

#include "tools/content/art/Sheet.h"
#include "tools/content/build/Build.h"

namespace content {

struct ArtFolder {
    // One for each variant in the folder's atlas.yaml, or just one.
    static std::vector<ArtFolder> Read(const Build& build, const Path& folder);

    // Every symbol of every sheet, under its prefixed name.
    std::vector<Drawing> Draw() const;

    Path path;
    std::string prefix;
    std::string package;
    bool pictures = false;
    Look look;
    std::vector<Sheet> sheets;
};

} // namespace content
