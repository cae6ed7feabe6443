#pragma once

// A parsed SVG document whose top-level elements can be drawn one at a time.

#include "tools/content/art/Pixels.h"
#include "tools/content/build/SourceError.h"

#include <memory>

namespace content {

class Svg {
public:
    Svg(const std::string& text, Location source);
    ~Svg();

    // One user unit is one pixel.
    Image Draw(const std::string& id, int width, int height) const;

private:
    struct Handle;
    std::unique_ptr<Handle> handle;
    Location source;
};

} // namespace content
