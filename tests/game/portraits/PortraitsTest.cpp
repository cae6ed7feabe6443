/*
 * Checks the pictures that the icon renderer makes of heroes, both as files and as textures. The
 * first test lets the capture scene run to its end and then decodes one file per hero. The second
 * renders one portrait whole and as a thumbnail, and compares a pixel.
 */
#include "engine/platform/Files.h"
#include "foundation/tables/HeroIconTable.h"
#include "tests/game/support/GameTest.h"
#include "tools/portraits/IconManager.h"

#include <fmt/format.h>

#include <set>

using MV::Capture::IconManager;

namespace {

using PortraitsTest = GameTest;

TEST_F(PortraitsTest, EachHeroGetsHisOwnWholePictureOnNothing)
{
    Launch({.settings = Json::Object({{"platform", "desktop"}}), .scene = "IconCapture"});
    pilot->Frames();
    pilot->Until([] { return !IconManager::Instance().IsRendering(); }, "the last picture");

    const auto& heroes = MV::Table::HeroIconTableLoader::Instance().ToList();
    std::set<std::string> different;
    for (const auto& hero : heroes) {
        const Files::Path file = options.data / fmt::format("files/AssetBundle/Profile/{}.png", hero.idNum);
        const std::string bytes = Files::Read(file).value();
        const Image picture = Image::Decode(bytes).value();
        ASSERT_EQ(picture.Width(), 256);
        ASSERT_EQ(picture.Height(), 256);
        EXPECT_EQ(picture.At(128, 128).a, 255) << file;
        // One pass covers all four edges. Alpha is never negative, so a sum of 0 means that every
        // one of the four pixels is clear.
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(picture.At(i, 0).a + picture.At(i, 255).a + picture.At(0, i).a + picture.At(255, i).a, 0) << file;
        different.insert(bytes);
    }
    // Two heroes with identical files would leave the set smaller than the list.
    EXPECT_EQ(different.size(), heroes.size());
}

TEST_F(PortraitsTest, AThumbnailShowsTheMiddleOfThePortrait)
{
    Launch({.player = "midgame", .scene = "Empty"});
    auto& whole = Object::Create("whole").Add<TextureWidget>();
    auto& small = Object::Create("small").Add<TextureWidget>();
    IconManager::Instance().RenderIcons(
        {{.fileName = "1", .targetTexture = whole},
         {.fileName = "1", .targetTexture = small, .textureType = MV::Capture::TextureType::Thumnail}});
    EXPECT_EQ(small.GetTexture()->Width(), 154);
    // The thumbnail is a cut without scaling: its pixel 80, 80 is 44 further right and 61 further
    // down in the whole picture.
    EXPECT_EQ(small.GetTexture()->Pixels().At(80, 80), whole.GetTexture()->Pixels().At(124, 141));
}

} // namespace
