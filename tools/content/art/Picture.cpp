/*
 * Readies a picture for filtering and packing, and encodes it as PNG in memory. Bleed changes the
 * colour of clear pixels but no alpha, so the picture looks the same when drawn unfiltered. Paste
 * and ToPng leave their source picture as it is.
 */
#include "tools/content/art/Picture.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace content {

namespace {

constexpr int BleedReach = 2;

// The result is clear black if nothing in reach has any alpha. Of equally opaque pixels the first
// by row, then by column, wins.
Picture::Pixel MostOpaqueAround(const Picture& picture, int x, int y)
{
    Picture::Pixel best;
    for (int row = std::max(y - BleedReach, 0); row <= std::min(y + BleedReach, picture.Height() - 1); ++row)
        for (int column = std::max(x - BleedReach, 0); column <= std::min(x + BleedReach, picture.Width() - 1);
             ++column)
            if (picture.At(column, row).a > best.a)
                best = picture.At(column, row);
    return best;
}

} // namespace

void Picture::Bleed()
{
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a == 0) {
                const Pixel near = MostOpaqueAround(*this, x, y);
                // Alpha stays 0, so pixels visited later do not take this one for part of the
                // drawing, and the colour spreads no further than BleedReach.
                At(x, y) = {near.r, near.g, near.b, 0};
            }
        }
    }
}

void Picture::Paste(const Picture& picture, int x, int y, int border)
{
    for (int row = -border; row < picture.height + border; ++row)
        for (int column = -border; column < picture.width + border; ++column)
            At(x + column, y + row) =
                picture.At(std::clamp(column, 0, picture.width - 1), std::clamp(row, 0, picture.height - 1));
}

std::string Picture::ToPng() const
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST; // flat colours pack well without row filters, and unpack sooner

    // An upper limit for these dimensions; the writer replaces it with the real length, to which
    // the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(std::string("cannot encode a picture: ") + image.message);
    png.resize(size);
    return png;
}

} // namespace content
