#pragma once

// What the art steps do to an image between drawing it and storing it.

#include "engine/render/Image.h"

namespace content {

// Gives the clear pixels beside a drawing its colour, so that filtering does not darken its edge.
void Bleed(Image& picture);

// Copies `picture` to x, y and repeats its outermost pixels `border` times around it, so that filtering shows no seam
// between tiles.
void Paste(Image& page, const Image& picture, int x, int y, int border);

// Image::EncodePng with settings that suit flat colours.
std::string ToPng(const Image& picture);

} // namespace content
