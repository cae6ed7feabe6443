#pragma once

// A text broken into lines and placed in a box, ready to be drawn any number of times. It reads the colour tags
// "[rrggbb]", "[rrggbbaa]" and "[-]", and takes the two characters "\n" for a line break. A label owns one and lays it
// out again when its text or box changes; that needs no window and comes out alike at any resolution.

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DrawList;

// What decides where the characters go. Lengths are in interface units.
struct TextFormat {
    float fontSize = 28;
    // The room for the text. A side of 0 has no limit.
    Vec2 box{0};
    // Breaks lines that are wider than the box: between words, or inside a word that is too wide by itself.
    bool wrap = true;
    // When set, text that does not fit the box is made smaller, down to this size.
    std::optional<float> minFontSize{};
    // From one baseline to the next, in font sizes.
    float lineHeight = 1.25F;
    // Off for what the player types: tags and "\n" are then shown as they are.
    bool markup = true;

    bool operator==(const TextFormat&) const = default;
};

// What can change without a new layout.
struct TextPaint {
    // Where the lines lie in the area: 0,0 is bottom left, 0.5,0.5 the middle, 1,1 top right.
    Vec2 alignment{0.5F};
    // A tag replaces this colour but keeps its alpha, which also fades the outline.
    Color color;
    // Multiply the colour at the top and the bottom of each line.
    Color gradientTop;
    Color gradientBottom;
    // How far the outline reaches beyond the letters at the full font size; 0 for none.
    float outline = 0;
    Color outlineColor;
};

class TextLayout {
public:
    // A character that no font has is a content fault, and is left out.
    void Set(std::string_view text, const TextFormat& format);

    // The widest line's width, and the height of all lines; a line by itself is one font size high.
    Vec2 Size() const { return size; }
    // The size after shrinking.
    float FontSize() const { return fontSize; }
    int LineCount() const { return static_cast<int>(lines.size()); }
    // False when the text overflows the box even at its smallest size. It is still drawn whole.
    bool Fits() const { return fits; }
    // The middle of the height of the last line, just after its last character: the place for a caret.
    Vec2 End(const Rect& area, Vec2 alignment) const;

    // Draws into `area`, under the list's present transform.
    void Draw(DrawList& list, const Rect& area, const TextPaint& paint) const;

    // The text as it reads: without its tags, and with real line breaks.
    static std::string StripMarkup(std::string_view text);

private:
    // Widths are in font sizes, so that shrinking only has to break the lines again.
    struct Letter {
        char32_t character = 0;
        float advance = 0;
        std::optional<Color> color;
    };
    struct Line {
        std::size_t begin = 0, end = 0;
        float width = 0;
    };

    bool BreakLines(const TextFormat& format, bool mayBreakWords);
    Vec2 LineStart(std::size_t line, const Rect& area, Vec2 alignment) const;
    void DrawLayer(DrawList& list, const Rect& area, const TextPaint& paint, bool isOutline) const;

    std::vector<Letter> letters;
    std::vector<Line> lines;
    float fullFontSize = 0;
    float fontSize = 0;
    float lineHeight = 0;
    Vec2 size{0};
    bool fits = true;
};
