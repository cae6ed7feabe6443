#pragma once

// One font file: the widths of its characters and their shapes at any size. Nothing is hinted, so text is laid out
// alike in every window. Font owns the faces.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The font library's own name for its font, declared here so that this header needs none of it.
struct _TTF_Font; // NOLINT(bugprone-reserved-identifier)

// How much of each pixel a shape covers, row by row from the top.
struct Coverage {
    // The top left pixel, counted right and down from the pen's place on the baseline.
    int left = 0, top = 0;
    int width = 0, height = 0;
    std::vector<std::uint8_t> values;

    // The same shape grown by `radius` pixels all round, with round corners and smooth edges.
    Coverage Grown(float radius) const;
};

class FontFace {
public:
    // Shapes are drawn this many times too large and then averaged, so sizes and places have steps finer than a pixel.
    static constexpr int StepsPerPixel = 3;

    // Throws when the bytes are not a font.
    explicit FontFace(std::string fileBytes);

    bool Has(char32_t character) const;
    // How far the character moves the pen, as a fraction of the font size.
    float Advance(char32_t character) const;
    // The character at a font size of `sizeSteps`, moved right by `shiftSteps`.
    Coverage Rasterize(char32_t character, int sizeSteps, int shiftSteps);
    // The library keeps a copy of each glyph that it has rendered, several times larger than the shape that the glyph
    // cache keeps; this drops those copies.
    void LetGoOfRendered();

private:
    struct Closer {
        void operator()(_TTF_Font* font) const;
    };
    using Handle = std::unique_ptr<_TTF_Font, Closer>;

    Handle Open() const;

    std::string bytes;
    Handle measurer;
    Handle painter;
    int painterSize = 0;
    bool hasRendered = false;
};
