#include "engine/render/text/FontFace.h"

#include "engine/core/Math.h"
#include "engine/platform/Sdl.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace {

// The library measures in whole pixels, so it is asked at a size where they are fine enough.
constexpr int MeasuringSize = 1000;
constexpr int Opaque = 255;

int FloorDivide(int value, int divisor)
{
    return (value - (value < 0 ? divisor - 1 : 0)) / divisor;
}

// Calls `visit(x, y, alpha)` for each pixel of a rendered glyph that has ink.
template <class Visit>
void ForEachInk(const SDL_Surface& surface, Visit visit)
{
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        for (int x = 0; x < surface.w; ++x)
            if (row[x] != 0)
                visit(x, y, row[x]);
    }
}

} // namespace

Coverage Coverage::Grown(float radius) const
{
    const int reach = static_cast<int>(std::ceil(radius));
    Coverage grown{left - reach, top - reach, width + 2 * reach, height + 2 * reach, {}};
    grown.values.resize(static_cast<std::size_t>(grown.width) * static_cast<std::size_t>(grown.height));

    // What a pixel's own coverage counts for at each distance: all of it at the radius, more inside, less outside.
    const int side = 2 * reach + 1;
    std::vector<int> brush;
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x)
            brush.push_back(static_cast<int>((radius - std::hypot(x, y)) * Opaque));

    const auto at = [&](int x, int y) -> int {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : values[GridIndex(x, y, width)];
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int value = at(x, y);
            if (value == 0)
                continue;
            std::uint8_t* const corner = grown.values.data() + GridIndex(x, y, grown.width);
            if (std::min({value, at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) == Opaque) {
                corner[reach * grown.width + reach] = Opaque; // Inside the shape: its edge reaches further.
                continue;
            }
            const int* weight = brush.data();
            for (int row = 0; row < side; ++row) {
                std::uint8_t* const target = corner + GridIndex(0, row, grown.width);
                for (int column = 0; column < side; ++column)
                    target[column] =
                        static_cast<std::uint8_t>(std::clamp<int>(value + *weight++, target[column], Opaque));
            }
        }
    }
    return grown;
}

FontFace::FontFace(std::string fileBytes) : bytes(std::move(fileBytes)), measurer(Open()), painter(Open()) {}

// The library counts its users, so each open font keeps it started.
FontFace::Handle FontFace::Open() const
{
    if (TTF_Init() != 0)
        throw SdlError("start the font library");
    Handle font(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, MeasuringSize));
    if (!font) {
        TTF_Quit();
        throw SdlError("read a font");
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

void FontFace::Closer::operator()(TTF_Font* font) const
{
    TTF_CloseFont(font);
    TTF_Quit();
}

bool FontFace::Has(char32_t character) const
{
    return TTF_GlyphIsProvided32(measurer.get(), character) != 0;
}

float FontFace::Advance(char32_t character) const
{
    int advance = 0;
    TTF_GlyphMetrics32(measurer.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / MeasuringSize;
}

// Setting the size again empties the library's cache, which it would otherwise keep until the size changes.
void FontFace::LetGoOfRendered()
{
    if (std::exchange(hasRendered, false))
        TTF_SetFontSize(painter.get(), painterSize);
}

Coverage FontFace::Rasterize(char32_t character, int sizeSteps, int shiftSteps)
{
    if (std::exchange(painterSize, sizeSteps) != sizeSteps)
        TTF_SetFontSize(painter.get(), sizeSteps);
    // A shaded glyph has one byte a pixel, which runs from the background colour at 0 to the ink at 255.
    const SdlPtr<SDL_Surface> surface(
        TTF_RenderGlyph32_Shaded(painter.get(), character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    hasRendered = true;
    if (!surface)
        return {};

    // The surface is a line of text, stretched where the glyph reaches out of it.
    int glyphLeft = 0, glyphTop = 0;
    TTF_GlyphMetrics32(painter.get(), character, &glyphLeft, nullptr, nullptr, &glyphTop, nullptr);
    const int penX = std::max(0, -glyphLeft) - shiftSteps;
    const int penY = std::max(TTF_FontAscent(painter.get()), glyphTop);
    const auto column = [&](int x) { return FloorDivide(x - penX, StepsPerPixel); };
    const auto row = [&](int y) { return FloorDivide(y - penY, StepsPerPixel); };

    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    ForEachInk(*surface, [&](int x, int y, int) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = y;
    });
    if (right < 0)
        return {};

    Coverage shape{column(left), row(top), column(right) - column(left) + 1, row(bottom) - row(top) + 1, {}};
    std::vector<int> sums(static_cast<std::size_t>(shape.width * shape.height));
    ForEachInk(*surface, [&](int x, int y, int alpha) {
        sums[static_cast<std::size_t>((row(y) - shape.top) * shape.width + column(x) - shape.left)] += alpha;
    });
    shape.values.reserve(sums.size());
    for (const int sum : sums)
        shape.values.push_back(static_cast<std::uint8_t>(sum / (StepsPerPixel * StepsPerPixel)));
    return shape;
}
