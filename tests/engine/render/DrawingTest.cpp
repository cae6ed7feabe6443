/*
 * Draws scenes and draw lists into images and compares single pixels, draw statistics and the
 * number of textures copied to the device. Scene tests add sprites and capture what the fixture's
 * camera sees, whereas tests of batching, clipping and culling fill a draw list through Paint.
 * Samples are mostly taken with the origin in the middle of the screen and y upwards, at 80 to a
 * world unit for the default camera. Tests that count textures open an offscreen window first and
 * read its device.
 */
#include "engine/assets/Assets.h"
#include "engine/core/ContentFaults.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/Movie.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "tests/engine/render/Pixels.h"
#include "tests/support/TestApplication.h"

#include <random>
#include <ranges>

using testing::ElementsAre;

namespace {

class Drawing : public testing::Test {
protected:
    // Position, sprite and tint are set on a new object each time, so sprites with equal sorting
    // values differ just in the order of their creation.
    static SpriteRenderer& AddSprite(std::string_view name, Vec3 position, Color tint = {}, Object* parent = nullptr)
    {
        auto& sprite = Object::Create("sprite", parent).Add<SpriteRenderer>();
        sprite.GetObject().SetLocalPosition(position);
        sprite.SetSprite(name);
        sprite.SetTint(tint);
        return sprite;
    }
    static Image Screen() { return Graphics::Instance().Capture(); }

    TestApplication test;
    Camera& camera = *Template(Json::Parse(R"({"name": "camera", "components":
        {"Camera": {"sortingLayers": ["Ground", "Default", "Player"]}}})"))
                          .Instantiate<Camera>();
};

TEST_F(Drawing, SpriteStandsOnItsPivotAndFollowsFlipTurnAndCamera)
{
    SpriteRenderer& sprite = AddSprite("card_corners", {1, 1, 0});
    Image screen = Screen();
    // The pivot is the lower left corner. World (1, 1) is (80, 80) on the screen, so the card
    // spans 80 to 160 and the sample at x = 78 lies just outside.
    EXPECT_THAT((std::array{At(screen, 100, 140), At(screen, 140, 140), At(screen, 81, 82), At(screen, 78, 100)}),
                ElementsAre(Red, Green, Blue, Black));

    sprite.SetFlipX(true);
    // Flipping mirrors around the pivot, so the card now spans x from 0 to 80 and its green corner
    // has moved to the left.
    EXPECT_EQ(At(Screen(), 20, 140), Green);
    EXPECT_LT(glm::distance(sprite.Bounds().min, Vec2(0, 1)), 0.001F);

    sprite.GetObject().SetLocalAngle(90);
    camera.GetObject().SetLocalPosition(Vec2(1, 1));
    camera.SetOrthographicSize(2.25F);
    // Half the orthographic size doubles the scale to 160 a unit, and the pivot is now in the
    // middle of the view. The middle of the green quarter is (-0.75, 0.75) from the pivot after
    // the flip, and the turn by 90 degrees brings it to (-0.75, -0.75), which is -120 on both
    // axes.
    EXPECT_EQ(At(Screen(), -120, -120), Green);
    // Half the height is 2.25, and at 16:9 half the width is 4. The view around (1, 1) therefore
    // ends at x = 5 on the right and starts at (-3, 3.25) in the upper left.
    EXPECT_EQ(camera.WorldToViewport({5, 1}), Vec2(1, 0.5F));
    EXPECT_EQ(camera.ViewportToWorld({0, 1}), Vec2(-3, 3.25F));
}

TEST_F(Drawing, SortsByLayerThenOrderThenDistance)
{
    SpriteRenderer& red = AddSprite("card_white", {0, 0, 0}, {1, 0, 0});
    SpriteRenderer& blue = AddSprite("card_white", {0, 0, 0}, {0, 0, 1});
    const auto top = [] { return At(Screen(), 0, 0); };
    // With all else equal, the sprite added later is on top. Each step below then uses a stronger
    // criterion against the winner of the one before: distance, order, layer.
    EXPECT_EQ(top(), Blue);
    red.GetObject().SetLocalPosition(Vec3(0, 0, -1));
    EXPECT_EQ(top(), Red);
    blue.SetSortingOrder(1);
    EXPECT_EQ(top(), Blue);
    blue.SetSortingLayer("Ground");
    EXPECT_EQ(top(), Red);
    red.SetEnabled(false);
    EXPECT_EQ(top(), Blue);
}

TEST_F(Drawing, CamerasLeaveWhatIsBelowACanvasToIt)
{
    Object& panel = Object::Create("panel");
    panel.Add<Canvas>();
    SpriteRenderer& sprite = AddSprite("card_white", {0, 0, 0}, {}, &panel);
    // The camera skips the sprite, although it is in the middle of the view, because it belongs to
    // the canvas.
    EXPECT_EQ(At(Screen(), 0, 0), Black);
    EXPECT_EQ(sprite.UnitScale(), 80);

    const Image screen = Paint([&](DrawList& list) { sprite.Render(list); });
    // The card is one unit wide and centred, so at 80 to the unit its edge lies at 40, between the
    // two samples.
    EXPECT_EQ(At(screen, 38, 0), White);
    EXPECT_EQ(At(screen, 42, 0), Black);
}

TEST_F(Drawing, CameraRendersItsLayersOnATransparentBackground)
{
    AddSprite("card_white", {0, 0, 1});
    // The view is two units high in 64 pixels, so a unit takes 32 and this card covers x from 32
    // to 64. The white card would cover 16 to 48 but is not on the camera's layer.
    AddSprite("card_white", {0.5F, 0, 0}, {1, 0, 0, 0.5F}).GetObject().SetLayer("Hero");
    camera.SetLayers({"Hero"});
    camera.SetClearColor({1, 1, 1, 0});
    camera.SetOrthographicSize(1);

    const std::optional<Image> image = Image::Decode(camera.Render(64, 64).EncodePng());
    ASSERT_TRUE(image);
    // The red keeps its full value with half the alpha, so it was not mixed with the white of the
    // transparent background. Going through PNG shows that the alpha survives encoding.
    EXPECT_THAT(image->At(40, 32), IsAbout(Pixel{255, 0, 0, 128}));
    EXPECT_EQ(image->At(24, 32), (Pixel{255, 255, 255, 0}));
}

TEST_F(Drawing, ClipsFadesAddsAndSlices)
{
    const Image screen = Paint([](DrawList& list) {
        {
            // The scope ends the clip and the turn together. Without it the frame and the blue
            // rectangle below would be clipped and turned as well.
            const DrawList::Scope scope(list);
            list.Clip({{-300, -20}, {-190, 100}});
            // Turned by 45 degrees, the card of 80 stands on its corner with its middle near
            // (-200, 0). The clip cuts it at x = -190 and y = -20, which makes the last two of its
            // four samples black.
            list.SetTransform(Affine::From({-200, -56}, 45, Vec2(1)));
            list.AddSprite(*FindSprite("card_corners"), {{0, 0}, {80, 80}}, {});
        }
        list.AddSliced(*FindSprite("card_frame"), {{0, 0}, {400, 200}}, {});
        list.MultiplyColor(Color().WithAlpha(0.5F));
        list.SetBlend(Blend::Additive);
        list.AddRect(nullptr, {{100, 50}, {150, 100}}, {0, 0, 1});
    });
    EXPECT_THAT((std::array{At(screen, -228, 0), At(screen, -195, 30), At(screen, -185, 30), At(screen, -200, -30)}),
                ElementsAre(Red, Green, Black, Black));
    // The border changes colour between 8 and 13 from the left and between 7 and 13 from the top,
    // so it is not stretched with the frame.
    EXPECT_THAT((std::array{At(screen, 8, 100), At(screen, 13, 100), At(screen, 200, 187), At(screen, 200, 193)}),
                ElementsAre(Red, Green, Green, Red));
    // Additive blue at half alpha leaves the green untouched and adds 128 to the blue.
    EXPECT_THAT(At(screen, 120, 70), IsAbout(Pixel{0, 255, 128, 255}));
    EXPECT_EQ(Graphics::Instance().Statistics().drawCalls, 2);
}

TEST_F(Drawing, BatchingSavesCallsAndChangesNoPixel)
{
    constexpr int Count = 400;
    const std::array textures{std::make_shared<Texture>(Image(1, 1, Red)),
                              std::make_shared<Texture>(Image(1, 1, Green)),
                              std::make_shared<Texture>(Image(1, 1, Blue))};
    // The expected picture is painted on the CPU, in the same order as the list, so a later
    // rectangle overwrites an earlier one.
    Image expected(1280, 720, Black);
    const Image screen = Paint([&](DrawList& list) {
        // The fixed seed gives the same rectangles in each run.
        std::minstd_rand random(7);
        for (int i = 0; i < Count; ++i) {
            const Texture& texture = *textures[random() % textures.size()];
            // The ranges keep each rectangle on the screen: at most 1199 + 80 = 1279 across and
            // 659 + 60 = 719 down. Otherwise the filling of the expected picture would run past
            // its rows.
            const int left = static_cast<int>(random() % 1200), top = static_cast<int>(random() % 660);
            const int width = static_cast<int>(random() % 80) + 1, height = static_cast<int>(random() % 60) + 1;
            // Turns pixel rows counted from the upper left into screen units around the middle
            // with y upwards, so left 0 becomes -640 and top 0 becomes 360.
            list.AddRect(&texture, {Vec2(left - 640, 360 - top - height), Vec2(left + width - 640, 360 - top)}, {});
            for (int y = top; y < top + height; ++y)
                std::fill_n(&expected.At(left, y), width, texture.Pixels().At(0, 0));
        }
        // The screen ends at 640, so this rectangle lies outside it and must not add to the count
        // of quads.
        list.AddRect(nullptr, {{700, 0}, {800, 100}}, {});
    });
    EXPECT_TRUE(std::equal(screen.Data(), screen.Data() + std::size_t{1280} * 720, expected.Data()));
    EXPECT_EQ(Graphics::Instance().Statistics().quads, Count);
    EXPECT_LE(Graphics::Instance().Statistics().drawCalls, 20);
}

TEST_F(Drawing, AnOpaqueCoverLeavesOutWhatItHides)
{
    // The count of copies on the device tells whether a texture was really needed for drawing.
    const RenderDevice& device = Graphics::Instance().OpenWindow({.mode = WindowMode::Offscreen}).Device();
    const Rect beyond{ScreenArea.min - Vec2(10), ScreenArea.max + Vec2(10)};
    const Color green{0, 1, 0};
    struct Case {
        const char* name;
        Rect area;
        Color color;
        float turn;
        bool hides;
    };
    // Keeps the textures of all cases alive, so that none disappears between the two counts of a
    // later case.
    std::vector<std::shared_ptr<Texture>> textures;
    for (const auto& [name, area, color, turn, hides] : {
             Case{"over the screen", beyond, green, 0, true},
             Case{"just the screen", ScreenArea, green, 0, true},
             Case{"turned, and still over all of it", {beyond.min * 2.0F, beyond.max * 2.0F}, green, 30, true},
             Case{"nearly opaque", beyond, green.WithAlpha(0.98F), 0, false},
             Case{"a pixel short", {ScreenArea.min + Vec2(1, 0), ScreenArea.max}, green, 0, false},
             Case{"turned, leaving the corners", ScreenArea, green, 30, false},
         }) {
        SCOPED_TRACE(name);
        const Texture& hidden = *textures.emplace_back(std::make_shared<Texture>(Image(1, 1, Red)));
        const std::size_t copiesBefore = device.TextureCount();
        const Image screen = Paint([&](DrawList& list) {
            list.AddRect(&hidden, ScreenArea, {});
            {
                const DrawList::Scope scope(list);
                list.SetTransform(Affine::From({0, 0}, turn, Vec2(1)));
                list.AddRect(nullptr, area, color);
            }
            // What comes after the cover must stay visible, even when everything before it is left
            // out.
            list.AddRect(nullptr, {{0, 0}, {10, 10}}, {0, 0, 1});
        });
        EXPECT_EQ(At(screen, 5, 5), Blue);
        // The corner is pure red where an opaque cover does not reach it. Under the nearly opaque
        // one it is a mixture and thus not equal to red.
        EXPECT_EQ(screen.At(0, 0) == Red, !hides && color.a == 1);
        // The cover and the blue rectangle share one call, and the hidden texture costs a second
        // one when it has to be drawn.
        EXPECT_EQ(Graphics::Instance().Statistics().drawCalls, hides ? 1 : 2);
        EXPECT_EQ(device.TextureCount() > copiesBefore, !hides);
    }
}

TEST_F(Drawing, APartThatCoversNoPixelsMiddleIsLeftOut)
{
    const RenderDevice& device = Graphics::Instance().OpenWindow({.mode = WindowMode::Offscreen}).Device();
    // The last column has its middle at 639.5. A left edge at 639.4 covers that point, while one
    // at 639.6 misses it, so no quad is drawn and no texture copied.
    for (const auto& [left, isDrawn] : {std::pair{639.4F, true}, {639.6F, false}}) {
        SCOPED_TRACE(left);
        const auto edge = std::make_shared<Texture>(Image(1, 1, Red));
        const std::size_t copiesBefore = device.TextureCount();
        const Image screen = Paint([&](DrawList& list) { list.AddRect(edge.get(), {{left, -50}, {700, 50}}, {}); });
        EXPECT_EQ(At(screen, 639, 0), isDrawn ? Red : Black);
        EXPECT_EQ(Graphics::Instance().Statistics().quads, isDrawn ? 1 : 0);
        EXPECT_EQ(device.TextureCount() > copiesBefore, isDrawn);
    }
}

TEST_F(Drawing, MissingSpriteIsAFaultAndBadBytesAreNoPicture)
{
    // An empty name means no picture and is not a fault. Asking with HasSprite records nothing
    // either, so the lost card is the single entry.
    AddSprite("", {0, 0, 0});
    AddSprite("card_lost", {0, 0, 0});
    EXPECT_FALSE(HasSprite("card_other"));
    EXPECT_EQ(At(Screen(), 0, 0), Black);
    EXPECT_THAT(ContentFaults::List(), ElementsAre("missing sprite: card_lost"));

    const std::string png = Image(8, 8, Red).EncodePng();
    EXPECT_EQ(Texture::FromFileBytes(png)->Width(), 8);
    // Nothing at all, another kind of file and a PNG cut in half must each give null instead of a
    // texture.
    for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, png.size() / 2)})
        EXPECT_EQ(Texture::FromFileBytes(bytes), nullptr);
}

TEST_F(Drawing, PastesOnlyOntoATextureMadeFromAnImage)
{
    Texture made(Image(4, 4, Black));
    // The strip of two pixels lands on (1, 2) and (2, 2), and its neighbours stay black.
    made.Paste(Image(2, 1, Red), 1, 2);
    EXPECT_EQ(made.Pixels().At(0, 2), Black);
    EXPECT_EQ(made.Pixels().At(1, 2), Red);
    EXPECT_EQ(made.Pixels().At(2, 2), Red);
    EXPECT_EQ(made.Pixels().At(1, 1), Black);

    // A package's texture lets its pixels go and reads them again, so what was pasted would be lost.
    const Package& builtIn = *Assets::Instance().Packages().front();
    const auto picture =
        std::ranges::find_if(builtIn.Entries(), [](std::string_view entry) { return entry.ends_with(".png"); });
    ASSERT_NE(picture, builtIn.Entries().end());
    Texture read(builtIn, *picture);
    EXPECT_THROW(read.Paste(Image(1, 1, Red), 0, 0), std::logic_error);
    // Having the pixels in memory makes no difference: pasting is refused by where the texture
    // comes from.
    read.Pixels();
    EXPECT_THROW(read.Paste(Image(1, 1, Red), 0, 0), std::logic_error);
}

TEST_F(Drawing, DropsTheCopiesLongestUnusedWhenThereAreTooMany)
{
    const RenderDevice& device = Graphics::Instance().OpenWindow({.mode = WindowMode::Offscreen}).Device();
    std::vector<std::shared_ptr<Texture>> pages;
    const auto drawFrom = [&pages](std::size_t first) {
        return Paint([&](DrawList& list) {
            // Drawn in reverse, the page at first comes last and so lies on top of the others.
            for (const auto& page : std::span(pages).subspan(first) | std::views::reverse)
                list.AddRect(page.get(), ScreenArea, {});
        });
    };
    // Each page is drawn alone and, at four bytes a pixel, takes 16 MiB on the device. By the
    // fifth, at least one unused copy must have been dropped.
    for (const Pixel color : {Red, White, White, White, White}) {
        pages.push_back(std::make_shared<Texture>(Image(2048, 2048, color)));
        drawFrom(pages.size() - 1);
    }
    EXPECT_LT(device.TextureCount(), pages.size());

    // One picture may need more than is kept otherwise.
    EXPECT_EQ(At(drawFrom(0), 0, 0), Red);
    EXPECT_EQ(device.TextureCount(), pages.size());
}

TEST_F(Drawing, ASmallerWindowTakesThePicturesOfPackagesShrunk)
{
    AddSprite("card_corners", {1, 1, 0});
    // Made from an image and not read from a package, so it keeps its full size in each window.
    const auto made = std::make_shared<Texture>(Image(300, 300, Blue));
    // The interface takes the overlay at its first frame.
    test.Frames();
    Graphics::Instance().SetOverlay([&made](DrawList& list) {
        list.AddRect(made.get(), {{-640, 300}, {-600, 360}}, {});
    });
    const std::shared_ptr<const Texture> corners = FindSprite("card_corners")->texture;
    // Each side is rounded up to whole pixels before the sides are multiplied, as a shrunk copy
    // has no partial rows or columns.
    const auto area = [](const Texture& texture, double fraction) {
        return sizeof(Pixel) *
               static_cast<std::size_t>(std::ceil(texture.Width() * fraction) * std::ceil(texture.Height() * fraction));
    };

    // In sixths of full HD, the least that is not below the window.
    for (const auto& [height, fraction] : {std::pair{1080, 1.0}, {720, 4 / 6.0}, {400, 3 / 6.0}, {1440, 1.0}}) {
        const RenderDevice& device =
            Graphics::Instance()
                .OpenWindow({.mode = WindowMode::Offscreen, .width = height * 16 / 9, .height = height})
                .Device();
        test.Frames();
        // The sum leaves no room for a second copy of either texture on the device.
        EXPECT_EQ(device.TextureBytes(), area(*corners, fraction) + area(*made, 1)) << height;
        const Image screen = Screen();
        // The samples are the same for each window because they are given in screen units. Shrunk
        // corners may be slightly off in colour, while the overlay must match exactly.
        EXPECT_THAT((std::array{At(screen, 100, 140), At(screen, 140, 140), At(screen, 81, 82), At(screen, -630, 350)}),
                    ElementsAre(IsAbout(Red), IsAbout(Green), IsAbout(Blue), Blue))
            << height;
    }
}

TEST_F(Drawing, MovieHidesTheSceneUntilItEnds)
{
    AddSprite("card_white", {2, 0, 0});
    // The movie has to run on while game time stands still.
    Time::SetScale(0);
    camera.StartRoutine("movie", PlayMovie("Cards.mp4", {0, 0, 1}));
    EXPECT_EQ(At(Screen(), 0, 0), White);
    // The card is centred at x = 160, and the blue given to PlayMovie covers it outside the film.
    EXPECT_EQ(At(Screen(), 160, 0), Blue);
    test.Run(1.5);
    EXPECT_EQ(At(Screen(), 0, 0), Green);
    test.Run(0.6);
    // After 2.1 seconds in all the movie is over, and the card is visible again.
    EXPECT_FALSE(camera.IsRoutineRunning("movie"));
    EXPECT_EQ(At(Screen(), 160, 0), White);
}

} // namespace
