#pragma once

// Pixels in memory, as they come out of a picture file or off the screen. An image is a plain value; a Texture
// is what can be drawn.

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Red, green, blue and straight alpha, in the order they have in memory.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(const Color& color)
    {
        const auto byte = [](float channel) {
            return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255));
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    bool operator==(const Pixel&) const = default;
};

class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    // Nothing when the bytes are not a whole PNG or JPEG file.
    static std::optional<Image> Decode(std::string_view bytes);
    std::string EncodePng() const;

    int Width() const { return width; }
    int Height() const { return height; }

    // Rows run from the top down.
    Pixel& At(int x, int y) { return pixels[GridIndex(x, y, width)]; }
    const Pixel& At(int x, int y) const { return pixels[GridIndex(x, y, width)]; }
    Pixel* Data() { return pixels.data(); }
    const Pixel* Data() const { return pixels.data(); }
    int BytesPerRow() const { return width * static_cast<int>(sizeof(Pixel)); }

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};
