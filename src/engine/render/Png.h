#pragma once

// Reads PNG files. An atlas page is up to 16 MiB of pixels, so they are decoded straight into their image, and a size
// is told without decoding any.

#include "engine/render/Image.h"

namespace Png {

// Both answer nothing when the bytes are not a PNG file, or one that is larger than any texture can be.
std::optional<glm::ivec2> SizeOf(std::string_view bytes);
std::optional<Image> Decode(std::string_view bytes);

} // namespace Png
