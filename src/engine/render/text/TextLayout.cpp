#include "engine/render/text/TextLayout.h"

#include "engine/core/Strings.h"
#include "engine/render/DrawList.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/GlyphCache.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float Tolerance = 0.01F;
constexpr float ShrinkStep = 1;
constexpr int Steps = FontFace::StepsPerPixel;
// In pixels. Larger text is stretched from the first size; only text below the second is placed finer than by pixels.
constexpr float LargestGlyph = 256;
constexpr float LargestShiftedGlyph = 48;

// Takes the text apart into characters, each with the colour of the innermost tag that is open.
class MarkupReader {
public:
    MarkupReader(std::string_view text, bool markup) : rest(text), markup(markup) {}

    std::optional<char32_t> Next()
    {
        while (markup && TakeTag()) {
        }
        if (markup && Take("\\n"))
            return U'\n';
        return rest.empty() ? std::nullopt : std::optional(TakeCodePoint(rest));
    }

    // Gives each character to `take` in turn; CurrentColor() is meanwhile that character's colour. The loop is written
    // out because clang-tidy's optional check loses a loop condition's test, and on Set's loops never finishes.
    template <typename Take>
    void ForEach(Take take)
    {
        for (;;) {
            const std::optional<char32_t> character = Next();
            if (!character)
                return;
            take(*character);
        }
    }

    std::optional<Color> CurrentColor() const
    {
        return depth > 0 ? std::optional(colors[(depth - 1) % colors.size()]) : std::nullopt;
    }

private:
    bool Take(std::string_view start)
    {
        const bool found = rest.starts_with(start);
        rest.remove_prefix(found ? start.size() : 0);
        return found;
    }

    bool TakeTag()
    {
        if (Take("[-]")) {
            depth -= depth > 0 ? 1 : 0;
            return true;
        }
        const std::size_t close = rest.starts_with('[') ? rest.find(']') : std::string_view::npos;
        const auto color = close != std::string_view::npos ? Color::FromHex(rest.substr(1, close - 1)) : std::nullopt;
        if (color) {
            colors[depth++ % colors.size()] = *color;
            rest.remove_prefix(close + 1);
        }
        return color.has_value();
    }

    std::string_view rest;
    bool markup;
    // The innermost open tags. Texts often open one after another and close none.
    std::array<Color, 8> colors;
    std::size_t depth = 0;
};

// How the glyphs of one text meet the screen's pixels.
struct Raster {
    Raster(const DrawList& list, float fontSize)
    {
        const Affine& toPixels = list.LocalToPixels();
        const float base = list.PixelsPerInterfaceUnit();
        const float scale = std::max(glm::length(toPixels.xAxis), glm::length(toPixels.yAxis));
        // Text that grows or shrinks is stretched from a few sizes, so that an animation does not fill the cache.
        const float zoom = std::max(1.0F, std::round(scale / base * 2) / 2);
        pixelsPerUnit = std::min(base * zoom, LargestGlyph / fontSize);

        const auto isNear = [this](Vec2 axis, Vec2 direction) {
            return glm::distance(axis / pixelsPerUnit, direction) < 0.001F;
        };
        isAligned = isNear(toPixels.xAxis, {1, 0}) && isNear(toPixels.yAxis, {0, -1});
    }

    int ToSteps(float length) const { return static_cast<int>(std::lround(length * pixelsPerUnit * Steps)); }

    float pixelsPerUnit;
    // Whether a glyph's pixels can lie exactly on the screen's.
    bool isAligned;
};

} // namespace

void TextLayout::Set(std::string_view text, const TextFormat& format)
{
    letters.clear();
    Font& font = Font::Instance();
    MarkupReader reader(text, format.markup);
    reader.ForEach([&](char32_t character) {
        if (character == U'\n')
            letters.push_back({U'\n'});
        else if (const auto advance = character >= U' ' ? font.Advance(character) : std::nullopt)
            letters.push_back({character, *advance, reader.CurrentColor()});
    });

    // Smaller letters read better than a word cut in two, so that comes last.
    fullFontSize = format.fontSize;
    lineHeight = format.lineHeight;
    const float smallest = std::min(format.minFontSize.value_or(fullFontSize), fullFontSize);
    for (const bool mayBreakWords : {false, true}) {
        for (fontSize = fullFontSize;; fontSize = std::max(smallest, fontSize - ShrinkStep)) {
            fits = BreakLines(format, mayBreakWords);
            if (fits)
                return;
            if (fontSize <= smallest)
                break;
        }
    }

    // In a box with room for one line, running over the sides does less harm than a second line.
    if (format.box.y > 0 && format.box.y < fontSize * (1 + lineHeight)) {
        TextFormat unwrapped = format;
        unwrapped.wrap = false;
        BreakLines(unwrapped, false);
    }
}

// Answers whether the lines fit the box.
bool TextLayout::BreakLines(const TextFormat& format, bool mayBreakWords)
{
    const float room =
        format.wrap && format.box.x > 0 ? (format.box.x + Tolerance) / fontSize : std::numeric_limits<float>::max();
    lines.clear();
    float widest = 0;
    for (std::size_t next = 0; !letters.empty() && next <= letters.size();) {
        Line line{next, next};
        std::optional<Line> upToLastWord;
        bool isFull = false;
        for (; line.end < letters.size() && letters[line.end].character != U'\n'; ++line.end) {
            const Letter& letter = letters[line.end];
            const bool hasLetters = line.end > line.begin;
            if (letter.character == U' ' && hasLetters && letters[line.end - 1].character != U' ')
                upToLastWord = line;
            isFull = line.width + letter.advance > room && hasLetters && (upToLastWord || mayBreakWords);
            if (isFull)
                break;
            line.width += letter.advance;
        }

        if (isFull) {
            line = upToLastWord.value_or(line);
            for (next = line.end; next < letters.size() && letters[next].character == U' ';)
                ++next;
            // Spaces that hang over the edge start no line of their own.
            if (next == letters.size() || letters[next].character == U'\n')
                ++next;
        } else {
            next = line.end + 1;
        }
        widest = std::max(widest, line.width);
        lines.push_back(line);
    }

    size = Vec2(widest, lines.empty() ? 0 : 1 + static_cast<float>(lines.size() - 1) * lineHeight) * fontSize;
    const auto isWithin = [](float length, float limit) { return limit <= 0 || length <= limit + 2 * Tolerance; };
    return isWithin(size.x, format.box.x) && isWithin(size.y, format.box.y);
}

// The middle of the line's left edge.
Vec2 TextLayout::LineStart(std::size_t line, const Rect& area, Vec2 alignment) const
{
    const Vec2 extent(line < lines.size() ? lines[line].width * fontSize : 0, std::max(size.y, fontSize));
    const Vec2 bottomLeft = area.min + (area.Size() - extent) * alignment;
    return {bottomLeft.x, bottomLeft.y + extent.y - (0.5F + static_cast<float>(line) * lineHeight) * fontSize};
}

Vec2 TextLayout::End(const Rect& area, Vec2 alignment) const
{
    if (lines.empty())
        return LineStart(0, area, alignment);
    return LineStart(lines.size() - 1, area, alignment) + Vec2(lines.back().width * fontSize, 0);
}

void TextLayout::Draw(DrawList& list, const Rect& area, const TextPaint& paint) const
{
    if (fontSize <= 0 || paint.color.a <= 0)
        return;
    // All outlines first, so that none covers the letter beside it.
    if (paint.outline > 0)
        DrawLayer(list, area, paint, true);
    DrawLayer(list, area, paint, false);
}

void TextLayout::DrawLayer(DrawList& list, const Rect& area, const TextPaint& paint, bool isOutline) const
{
    GlyphCache& cache = GlyphCache::Instance();
    const Raster raster(list, fontSize);
    GlyphKey key{.size = std::max(1, raster.ToSteps(fontSize)),
                 .outline = isOutline ? raster.ToSteps(paint.outline * fontSize / fullFontSize) : 0};
    const float fontPixels = fontSize * raster.pixelsPerUnit;
    const int stepsPerMove = fontPixels < LargestShiftedGlyph ? 1 : Steps;
    const auto gradientAt = [&](float heightInPixels) {
        const float fraction = heightInPixels / fontPixels + 0.5F - Font::BaselineDrop;
        return Lerp(paint.gradientBottom, paint.gradientTop, std::clamp(fraction, 0.0F, 1.0F));
    };

    for (std::size_t index = 0; index < lines.size(); ++index) {
        const Line& line = lines[index];
        Vec2 start = LineStart(index, area, paint.alignment);
        if (!list.IsVisible({start - fontSize, start + Vec2(line.width + 1, 1) * fontSize}))
            continue;
        start.y -= Font::BaselineDrop * fontSize;
        if (raster.isAligned) {
            const Vec2 pixel = list.LocalToPixels().Apply(start);
            start += (glm::round(pixel) - pixel) * Vec2(1, -1) / raster.pixelsPerUnit;
        }
        const DrawList::Scope scope(list);
        list.PushTransform(Affine::From(start, 0, Vec2(1 / raster.pixelsPerUnit)));

        float pen = 0;
        for (std::size_t i = line.begin; i < line.end; pen += letters[i++].advance * fontSize) {
            const Letter& letter = letters[i];
            const int place = (raster.ToSteps(pen) + stepsPerMove / 2) / stepsPerMove * stepsPerMove;
            key.character = letter.character;
            key.shift = place % Steps;
            const Glyph& glyph = cache.Find(key);
            if (!glyph.texture)
                continue;

            const Color ink = letter.color ? letter.color->WithAlpha(letter.color->a * paint.color.a) : paint.color;
            const Color edge = paint.outlineColor.WithAlpha(paint.outlineColor.a * ink.a);
            const Color low = isOutline ? edge : ink * gradientAt(glyph.area.min.y);
            const Color high = isOutline ? edge : ink * gradientAt(glyph.area.max.y);
            const Vec2 min = glyph.area.min + Vec2(place / Steps, 0);
            const Vec2 max = min + glyph.area.Size();
            list.AddQuad(glyph.texture, {{{min, glyph.uvMin, low},
                                          {{max.x, min.y}, {glyph.uvMax.x, glyph.uvMin.y}, low},
                                          {max, glyph.uvMax, high},
                                          {{min.x, max.y}, {glyph.uvMin.x, glyph.uvMax.y}, high}}});
        }
    }
}

std::string TextLayout::StripMarkup(std::string_view text)
{
    std::u32string plain;
    MarkupReader reader(text, true);
    reader.ForEach([&](char32_t character) { plain += character; });
    return EncodeUtf8(plain);
}
