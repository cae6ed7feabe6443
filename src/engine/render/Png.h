#pragma once

// Reads PNG files. An atlas page is up to 16 MiB of pixels, so they are decoded straight into their image, or shrunk
// row by row as they are read, and a size is told without decoding any.

#include "engine/render/Image.h"

namespace Png {

// Both answer nothing when the bytes are not a PNG file, or one that is larger than any texture can be.
std::optional<glm::ivec2> SizeOf(std::string_view bytes);
std::optional<Image> Decode(std::string_view bytes);
// Hands the picture's rows to the sink from the top, shrunk to that size, which must be no larger than its own. False
// when the bytes are not a readable PNG file; some rows may have been handed before a fault further on is found.
bool DecodeInto(std::string_view bytes, glm::ivec2 size, const RowSink& sink);

} // namespace Png
