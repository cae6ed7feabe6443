/*
 * Works on the engine's Image between drawing and storing: colour is spread into clear pixels,
 * pictures are copied onto pages with a border, and the result is encoded as PNG. Bleed alters its
 * argument in place, Paste alters only the page.
 */
#include "tools/content/art/Pixels.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace content {

namespace {

constexpr int BleedReach = 2;

// The search is cut off at the picture's sides, so at x 0 it covers columns 0 to 2.
Pixel MostOpaqueAround(const Image& picture, int x, int y)
{
    Pixel best;
    for (int row = std::max(y - BleedReach, 0); row <= std::min(y + BleedReach, picture.Height() - 1); ++row)
        for (int column = std::max(x - BleedReach, 0); column <= std::min(x + BleedReach, picture.Width() - 1);
             ++column)
            if (picture.At(column, row).a > best.a)
                best = picture.At(column, row);
    return best;
}

} // namespace

void Bleed(Image& picture)
{
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.At(x, y).a == 0) {
                // Bleeding in place is sound because the search looks at alpha, which stays 0
                // here: a pixel that was just coloured is never a source for the next.
                const Pixel near = MostOpaqueAround(picture, x, y);
                picture.At(x, y) = {near.r, near.g, near.b, 0};
            }
        }
    }
}

// The page needs `border` pixels of room on every side of the picture, as At does not look at
// bounds here. The picture must not be empty, or the upper limit of the clamp would be -1. With a
// border of 2, columns -2 and -1 repeat column 0.
void Paste(Image& page, const Image& picture, int x, int y, int border)
{
    for (int row = -border; row < picture.Height() + border; ++row)
        for (int column = -border; column < picture.Width() + border; ++column)
            page.At(x + column, y + row) =
                picture.At(std::clamp(column, 0, picture.Width() - 1), std::clamp(row, 0, picture.Height() - 1));
}

std::string ToPng(const Image& picture)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.Width();
    image.height = picture.Height();
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST; // flat colours pack well without row filters, and unpack sooner

    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, picture.Data(), 0, nullptr))
        throw std::runtime_error(std::string("cannot encode a picture: ") + image.message);
    png.resize(size);
    return png;
}

} // namespace content
