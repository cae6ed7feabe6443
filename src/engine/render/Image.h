#pragma once

// Pixels in memory, as they come out of a picture file or off the screen. An image is a plain value; a Texture
// is what can be drawn.

#include "engine/core/Math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Red, green, blue and straight alpha, in the order they have in memory.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(const Color& color)
    {
        // Rounded half up, which is what lround does with a number that is not below 0, but without the call: this
        // runs for each corner of each quad.
        const auto byte = [](float channel) {
            // NOLINTNEXTLINE(bugprone-incorrect-roundings)
            return static_cast<std::uint8_t>(std::clamp(channel, 0.0F, 1.0F) * 255 + 0.5F);
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    bool operator==(const Pixel&) const = default;
};

// Takes a picture a row at a time, from the top: the row's number and its pixels.
using RowSink = std::function<void(int y, std::span<const Pixel> row)>;

class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    // Nothing when the bytes are not a whole PNG or JPEG file.
    static std::optional<Image> Decode(std::string_view bytes);
    std::string EncodePng() const;
    // Hands the picture to the sink a row at a time, on as many pixels as Shrinker gives it.
    void ShrinkInto(glm::ivec2 size, const RowSink& sink) const;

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

// Makes a picture smaller as its rows come in from the top, and hands each shrunk row on as soon as it is whole, so
// that neither picture need ever be in memory whole. Each pixel is the average of the part of the larger picture that
// it covers, its colour weighed by alpha, except where all is clear, so that the colour bled into clear edges is kept.
class Shrinker {
public:
    // Throws unless `to` is no larger than `from` either way, and at least one pixel.
    Shrinker(glm::ivec2 from, glm::ivec2 to, RowSink sink);

    // A row of `from.x` pixels.
    void Add(const Pixel* row);

private:
    // The source pixels that one pixel of a shrunk row or column covers, with their weights out of WeightSum.
    struct Cover {
        int first = 0;
        std::vector<std::uint32_t> weights;

        int End() const { return first + static_cast<int>(weights.size()); }
    };
    static constexpr std::uint32_t WeightSum = 256;
    // For each pixel of a shrunk row: red, green and blue times alpha, alpha, and the plain red, green and blue.
    using Sums = std::array<std::uint64_t, 7>;

    static std::vector<Cover> CoversOf(int from, int to);
    void FinishRow(int y);
    bool IsWhole() const { return nextRow == static_cast<int>(rows.size()); }

    std::vector<Cover> columns;
    std::vector<Cover> rows;
    // A source row adds to at most two shrunk rows: the lowest that is not finished, and the next.
    std::array<std::vector<Sums>, 2> sums;
    std::vector<Pixel> finished;
    RowSink sink;
    // Where the picture keeps its size, each row is handed on as it comes.
    bool isSameSize = false;
    int nextSourceRow = 0;
    int nextRow = 0;
};
