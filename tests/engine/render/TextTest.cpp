/*
 * Lays text out and draws it, checking lines, sizes, markup, colours and the cost of the glyphs.
 * Expected widths are themselves measured by laying out a sample, so the cases don't depend on the
 * metrics of a font. The drawing tests go through the overlay of Graphics and measure the coloured
 * pixels that come back. The fixture holds the application, so it is there before a test body
 * starts.
 */
#include "engine/core/ContentFaults.h"
#include "engine/render/text/TextLayout.h"
#include "tests/engine/render/Pixels.h"
#include "tests/support/TestApplication.h"

#include <malloc.h>

using testing::ElementsAre;

namespace {

class Text : public testing::Test {
protected:
    static TextLayout Laid(std::string_view text, const TextFormat& format = {})
    {
        TextLayout layout;
        layout.Set(text, format);
        return layout;
    }
    static float WidthOf(std::string_view text) { return Laid(text).Size().x; }

    // The box round the pixels of that colour, counted from the top left.
    static Rect InkOf(const Image& image, Pixel color)
    {
        // Starts inside out, so the first matching pixel sets all four sides. The match is exact,
        // which leaves blended edge pixels out.
        Rect ink{Vec2(1e6F), Vec2(0)};
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                if (image.At(x, y) == color)
                    ink = ink.Union({Vec2(x, y), Vec2(x + 1, y + 1)});
        return ink;
    }

    TestApplication test;
};

TEST_F(Text, BreaksBetweenWordsAndOnlyThenInsideThem)
{
    // The box is as wide as the sample in room, and the widest line must measure the same as
    // widest. Spaces at a break or at the end add no width. Five syllables in room for two make 2
    // + 2 + 1, so three lines. A written-out \n breaks like a real one, and the empty line counts,
    // giving four.
    const struct {
        const char* text;
        const char* room;
        int lines;
        const char* widest;
    } cases[] = {
        {"", "mine", 0, ""},
        {"mine cart", "mine cart", 1, "mine cart"},
        {"mine   cart        ", "mine c", 2, "mine"},
        {"광산 수레를 탄다", "수레를 탄", 3, "수레를"},
        {"가가가가가", "가가", 3, "가가"},
        {"mine\\ncart\n\ngo", "mine cart go", 4, "mine"},
        {"[ff0000]mine[-] [00ff0080]cart", "mine cart", 1, "mine cart"},
    };
    for (const auto& each : cases) {
        // A height of 0 sets no limit, as even four lines are said to fit.
        const TextLayout layout = Laid(each.text, {.box = {WidthOf(each.room), 0}});
        EXPECT_EQ(layout.LineCount(), each.lines) << each.text;
        EXPECT_FLOAT_EQ(layout.Size().x, WidthOf(each.widest)) << each.text;
        EXPECT_TRUE(layout.Fits()) << each.text;
    }
}

TEST_F(Text, ShrinksToFitAndSaysWhenItCannot)
{
    TextFormat format{.box = {WidthOf("Shortsword") * 0.76F, 100}, .minFontSize = 14};
    const TextLayout shrunk = Laid("Shortsword", format);
    EXPECT_EQ(shrunk.FontSize(), 21);
    // Shrinking comes before breaking inside a word, so the word stays in one piece.
    EXPECT_EQ(shrunk.LineCount(), 1);
    EXPECT_TRUE(shrunk.Fits());

    // Even at the smallest size allowed, 14, the word does not go into this box.
    format.box = {40, 20};
    EXPECT_FALSE(Laid("Shortsword", format).Fits());
}

TEST_F(Text, KeepsWhatIsNoTagAndReportsWhatNoFaceHas)
{
    // Colour tags and their ends go, while a bracket with other text, five digits or no closing
    // bracket stays.
    EXPECT_EQ(TextLayout::StripMarkup("[-][Lv.12] [ff00ff]a\\nb[-] [12345] [ffffff"), "[Lv.12] a\nb [12345] [ffffff");
    EXPECT_GT(Laid("[ff0000]", {.markup = false}).Size().x, 0);

    // A character without a glyph adds no width and is listed by its code point.
    EXPECT_EQ(WidthOf("é\U0010FFFD"), WidthOf("é"));
    EXPECT_THAT(ContentFaults::List(), ElementsAre("missing glyph: U+10FFFD"));
}

TEST_F(Text, IsCentredColouredAndOutlinedAlikeAtAnyResolution)
{
    // An end tag returns to the colour before it, so the letters are white, red, green, red,
    // white. That symmetry is why red and green must share a centre.
    const TextLayout layout = Laid("H[ff0000]H[00ff00]H[-]H[-]H", {.fontSize = 60});
    for (const float scale : {1.0F, 1.5F}) {
        const Image screen = Paint(
            [&](DrawList& list) {
                layout.Draw(list, ScreenArea, {.outline = 4, .outlineColor = {0, 0, 1}});
            },
            static_cast<int>(1280 * scale), static_cast<int>(720 * scale));
        const Rect letters = InkOf(screen, White);
        EXPECT_LT(glm::distance(letters.Center() / scale, Vec2(640, 360)), 2);
        EXPECT_NEAR(InkOf(screen, Red).Center().x, InkOf(screen, Green).Center().x, 1);
        // The outline adds 4 above and 4 below, so 8 pixels at scale 1 and 12 at 1.5.
        EXPECT_NEAR(InkOf(screen, Blue).Size().y - letters.Size().y, 8 * scale, 1);
        EXPECT_EQ(Graphics::Instance().Statistics().drawCalls, 1);
    }
}

// The font library would keep its own picture of every glyph, at three times the size, besides the shape in the cache.
TEST_F(Text, KeepsNoOtherCopyOfTheGlyphsThatItHasDrawn)
{
    const auto compose = [](std::string_view text) {
        const TextLayout layout = Laid(text, {.fontSize = 120});
        Graphics::Instance().SetOverlay([&](DrawList& list) { layout.Draw(list, ScreenArea, {}); });
        Graphics::Instance().Compose();
        // The overlay refers to the local layout, so it is replaced before that goes out of scope.
        Graphics::Instance().SetOverlay([](DrawList&) {});
        Graphics::Instance().Compose();
    };
    const auto heap = [] { return static_cast<double>(mallinfo2().uordblks); };
    // One glyph is drawn first so that what is allocated once for drawing at this size is not
    // counted as growth.
    compose("가");
    const double before = heap();
    compose("나다라마바사아자차카타파하");
    EXPECT_LT(heap() - before, 256 * 1024);
}

TEST_F(Text, SurvivesFillingTheGlyphCache)
{
    const auto draw = [](float size) {
        const TextLayout layout = Laid("가나다라마바사아자차카타파하", {.fontSize = size});
        return Paint([&](DrawList& list) { layout.Draw(list, ScreenArea, {}); });
    };
    const Rect first = InkOf(draw(40), White);
    // Fourteen glyphs at eight large sizes crowd the cache. The small text must then cover the
    // same box as before.
    for (float size = 248; size < 256; ++size)
        draw(size);
    EXPECT_EQ(InkOf(draw(40), White), first);
}

} // namespace
