#pragma once

// The game's typeface: a main face, and a fallback for the characters that it lacks. Both are built-in resources, read
// when the first text is laid out. The application owns it.

#include "engine/render/text/FontFace.h"

#include <optional>
#include <unordered_map>
#include <vector>

class Font {
public:
    // How far below the middle of a line its baseline lies, in font sizes. It centres capitals, digits and Hangul.
    static constexpr float BaselineDrop = 0.36F;

    static Font& Instance();
    Font();

    // How far the character moves the pen, in font sizes. A character that no face has is a content fault.
    std::optional<float> Advance(char32_t character);
    // See FontFace::Rasterize.
    Coverage Rasterize(char32_t character, int sizeSteps, int shiftSteps);
    // See FontFace::LetGoOfRendered.
    void LetGoOfRendered();

private:
    FontFace* FaceWith(char32_t character) const;

    std::vector<std::unique_ptr<FontFace>> faces;
    std::unordered_map<char32_t, std::optional<float>> advances;
};
