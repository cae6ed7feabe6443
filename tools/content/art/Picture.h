#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace content {

// Pixels with straight alpha, top row first.
class Picture {
public:
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    Picture(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    int Width() const { return width; }
    int Height() const { return height; }
    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    // Gives the clear pixels beside a drawing its colour, so that filtering does not darken its edge.
    void Bleed();

    // Copies `picture` to x, y and repeats its outermost pixels `border` times around it, so that filtering shows
    // no seam between tiles.
    void Paste(const Picture& picture, int x, int y, int border);

    std::string ToPng() const;

private:
    int width;
    int height;
    std::vector<Pixel> pixels;
};

} // namespace content
