/*
 * Builds small SVG sheets with the content tool and reads the atlases and PNG pages back out of
 * the archives it writes. SpritePixels finds a sprite through the atlas's JSON and decodes its
 * page, so the tests can compare single pixels, pivots and slices. Others look at how sprites are
 * spread over pages and packages, and at the text of errors.
 */
#include "tests/content/ContentFixture.h"

#include <fmt/format.h>
#include <png.h>

namespace {

using Json = nlohmann::ordered_json;
using Art = ContentFixture;

// A sprite's pixels as "rrggbbaa", by their place from its top left.
class SpritePixels {
public:
    SpritePixels(const std::map<std::string, std::string>& archive, const std::string& atlas, const std::string& name)
    {
        const Json json = Json::parse(archive.at(atlas));
        sprite = json["sprites"].at(name);
        const std::string& png = archive.at(json["pages"][sprite["page"].get<int>()]);
        // The format is set between the two libpng calls: the first fills in width and height from
        // the header, and PNG_IMAGE_SIZE and the decoding both depend on the format.
        png_image_begin_read_from_memory(&image, png.data(), png.size());
        image.format = PNG_FORMAT_RGBA;
        bytes.resize(PNG_IMAGE_SIZE(image));
        // A row stride of 0 means rows without padding, which the index in At relies on.
        png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr);
    }

    std::string At(int x, int y) const
    {
        // The place may lie outside the sprite: -1 reads the border before it. On a page 64 pixels
        // wide with the rect at 10, 20, At(3, 9) is pixel (20 + 9) * 64 + 10 + 3 = 1869, whose
        // bytes start at 7476.
        const int index = (sprite["rect"][1].get<int>() + y) * image.width + sprite["rect"][0].get<int>() + x;
        return fmt::format("{:02x}", fmt::join(std::span(bytes).subspan(static_cast<std::size_t>(index) * 4, 4), ""));
    }

    Json sprite;

private:
    png_image image{.version = PNG_IMAGE_VERSION};
    std::vector<unsigned char> bytes;
};

TEST_F(Art, SpritesHaveCleanEdges)
{
    ASSERT_EQ(Build({{"art/ui/a.svg", Sheet(R"(
        <symbol id='tile' viewBox='0 0 5 5'><rect width='5' height='5' fill='#f00'/></symbol>
        <symbol id='dot' viewBox='-2 -6 8 8' data-slice='1 2 3 4'><rect width='2' height='2' fill='#0f0' opacity='.6'/></symbol>
        <symbol id='both' viewBox='0 0 8 8'><use href='#dot' x='4' y='2'/></symbol>)")}}),
              "");

    // 7.5 pixels wide: the last one must be covered whole, and be repeated outside.
    const SpritePixels tile(Archive(), "ui.atlas", "tile");
    for (const int place : {-1, 0, 7, 8})
        EXPECT_EQ(tile.At(place, place), "ff0000ff");

    const SpritePixels dot(Archive(), "ui.atlas", "dot");
    // The drawing's origin is 2 of 8 units from the left and 6 of 8 from the top. The pivot counts
    // y from the bottom, hence 0.25 twice.
    EXPECT_EQ(dot.sprite["pivot"], Json({0.25, 0.25}));
    EXPECT_EQ(dot.sprite["slice"], Json({1, 2, 3, 4}));
    // The square starts 2 units right of and 6 below the view's corner, at 1.5 pixels a unit:
    // pixel 3, 9. Opacity .6 * 255 is 153, or 99 in hex. The empty pixel beside it keeps the green
    // with alpha 0, so that smoothing does not mix in another colour.
    EXPECT_EQ(dot.At(3, 9), "00ff0099");
    EXPECT_EQ(dot.At(2, 9), "00ff0000");
    // The used symbol is placed by its origin, not by the corner of its viewBox: 4, 2 becomes
    // pixel 6, 3.
    EXPECT_EQ(SpritePixels(Archive(), "ui.atlas", "both").At(6, 3), "00ff0099");
}

TEST_F(Art, VariantsRecolourSharedDrawings)
{
    ASSERT_EQ(Build({{"art/style.css", ".floor {fill: #111}"},
                     {"art/common.svg", Sheet("<defs><rect id='slab' class='floor' width='4' height='4'/></defs>")},
                     {"art/cave/a.svg", Sheet("<symbol id='floor' viewBox='0 0 4 4'><use href='#slab'/></symbol>")},
                     {"art/cave/atlas.yaml", R"(variants:
  - {prefix: plain_, package: plain}
  - {prefix: ice_, package: ice, style: ".floor {fill: #adf}"})"}}),
              "");

    // The prefix goes before the atlas's name and the sprite's. The plain variant keeps the fill
    // of the shared style.css, and ice overrides it with its own.
    EXPECT_EQ(SpritePixels(Archive("content/android/plain"), "plain_cave.atlas", "plain_floor").At(1, 1), "111111ff");
    EXPECT_EQ(SpritePixels(Archive("content/android/ice"), "ice_cave.atlas", "ice_floor").At(1, 1), "aaddffff");
}

TEST_F(Art, WhatDoesNotFitGoesOnAnotherPageOrIntoPictures)
{
    const std::string sheet = Sheet("<symbol id='a' viewBox='0 0 1100 1100'/><symbol id='b' viewBox='0 0 1100 1100'/>");
    ASSERT_EQ(Build({{"art/big/a.svg", sheet},
                     {"art/big/atlas.yaml", "scale: 1"},
                     {"art/faces/a.svg", sheet},
                     {"art/faces/atlas.yaml", "{pictures: true, scale: 0.1}"}}),
              "");

    // Two squares of 1100 pixels do not fit on one page together. With `pictures` each symbol
    // becomes a PNG of its own name and no atlas is written.
    EXPECT_EQ(BuiltInJson("big.atlas")["pages"], Json({"big.0.png", "big.1.png"}));
    EXPECT_TRUE(Archive().contains("b.png"));
    EXPECT_FALSE(Archive().contains("faces.atlas"));
}

TEST_F(Art, MistakesAreNamedByFileAndLine)
{
    // This sheet stays in the assets folder for the later builds, and the last case needs it for
    // its clash over 'rock'.
    ASSERT_EQ(Build({{"art/a/a.svg", Sheet("<symbol id='rock' viewBox='0 0 4 4'/>")}}), "");

    const std::pair<const char*, const char*> cases[] = {
        {"<g>\n</symbol>", "b.svg:3: Opening and ending tag mismatch"},
        {"<symbol id='x'/>", "b.svg:2: 'viewBox' must be four numbers"},
        {"<symbol id='x' viewBox='0 0 4 4' data-slice='2 0 2 0'/>", "b.svg:2: the slice of 'x' leaves no middle"},
        {"<symbol id='x' viewBox='0 0 4 4'>\n<use href='#y'/></symbol>", "b.svg:3: there is no '#y' to use"},
        {"<symbol id='x' viewBox='0 0 1400 4'/>", "b.svg:2: 'x' is 2100 x 6 pixels, too large"},
        {"<symbol id='rock' viewBox='0 0 4 4'/>", "b.svg:2: the sprite 'rock' is also drawn at art/a/a.svg:2"}};
    for (const auto& [text, error] : cases)
        EXPECT_PRED_FORMAT2(testing::IsSubstring, error, Build({{"art/b/b.svg", Sheet(text)}}));
}

} // namespace
