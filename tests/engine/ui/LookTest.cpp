/*
 * Checks what widgets look like by changing them and reading single pixels of the captured
 * picture. The scene gives its widgets plain colours, so a colour tells which one is on top or how
 * it is tinted. The later tests read label text, reported faults and object state instead, and let
 * the application run between steps.
 */
#include "engine/core/ContentFaults.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "tests/engine/ui/WidgetScene.h"

using LookTest = WidgetScene;

namespace {

using Rgb = std::array<int, 3>;

// Takes a new picture at every call, so it sees changes made just before. Interface units start in
// the middle with y upwards: (90, 0) is read at pixel (730, 360). Alpha is dropped.
Rgb ColorAt(Vec2 point)
{
    const Pixel pixel =
        Graphics::Instance().Capture().At(640 + static_cast<int>(point.x), 360 - static_cast<int>(point.y));
    return {pixel.r, pixel.g, pixel.b};
}

} // namespace

TEST_F(LookTest, AButtonPressesDownGreysAndFadesWithItsChildren)
{
    const Vec2 middle = At("button");
    const Vec2 edge = middle + Vec2(90, 0);
    EXPECT_EQ(ColorAt(edge), (Rgb{255, 0, 0}));
    Send(Event::PointerDown, middle);
    EXPECT_EQ(ColorAt(edge), (Rgb{0, 0, 0}));
    Send(Event::PointerUp, middle);

    The<Button>("button").SetEnabled(false);
    // Disabling halves the colours, 255 to 128, of the button and of the caption inside it.
    EXPECT_EQ(ColorAt(edge), (Rgb{128, 0, 0}));
    EXPECT_EQ(ColorAt(middle), (Rgb{0, 128, 0}));

    // The alpha carries over to the caption, which then counts as not visible at all.
    The<Sprite>("button").SetAlpha(0);
    EXPECT_EQ(ColorAt(middle), (Rgb{0, 0, 0}));
    EXPECT_FALSE(Interface::Instance().VisibleArea(Named("caption")));
}

TEST_F(LookTest, DepthsRaiseAWidgetWithItsChildrenButNotOverAHigherPanel)
{
    The<Sprite>("button").SetDepth(100);
    // The dial is laid over the button. The green of the caption still shows, since the depth
    // lifts the child too, but the panel of the cover stays above both.
    Named("dial").SetPosition(At("button") - Vec2(20));
    EXPECT_EQ(ColorAt(At("button")), (Rgb{0, 255, 0}));
    Named("cover").SetActive(true);
    EXPECT_EQ(ColorAt(At("button")), (Rgb{0, 0, 255}));
}

TEST_F(LookTest, ARadialFillSweepsClockwiseFromTheTop)
{
    // The first point lies in the top right quarter, which is filled. The others are just past its
    // two ends: a little below the right and a little left of the top.
    EXPECT_EQ(ColorAt(At("dial") + Vec2(46, 46)), (Rgb{255, 255, 255}));
    EXPECT_EQ(ColorAt(At("dial") + Vec2(30, -5)), (Rgb{0, 0, 0}));
    EXPECT_EQ(ColorAt(At("dial") + Vec2(-5, 30)), (Rgb{0, 0, 0}));
}

TEST_F(LookTest, FaultsOfWhatIsShownAreFoundWithoutDrawing)
{
    auto& label = The<Label>("note");
    label.SetText("[ff0000]Shrinks[-] to fit");
    app.Frames();
    EXPECT_EQ(label.ShownText(), "Shrinks to fit");
    EXPECT_THAT(ContentFaults::List(), testing::IsEmpty());

    label.SetText("This is far too long for its box at any size that can be read");
    Object::Create("icon", &root).Add<Sprite>().SetSprite("no_such_sprite");
    // Frames alone are enough to find both faults, with no capture: a text too long even at its
    // smallest size and a sprite that does not exist.
    app.Frames(2);
    EXPECT_THAT(ContentFaults::List(), testing::UnorderedElementsAre(testing::HasSubstr("note: This is far"),
                                                                     testing::HasSubstr("no_such_sprite")));
}

TEST_F(LookTest, ATweenWaitsPlaysOnRealTimeAndFinishesOnce)
{
    Time::SetScale(0);
    Object& object = Named("dial");
    auto& tween = object.Add<TweenScale>();
    tween.from = Vec2(0);
    tween.delay = 1;
    int finishes = 0;
    tween.onFinished.Add([&] { ++finishes; });

    // After 1.5 the delay of 1 is over and the tween is half way. By 2.5 it has ended and disabled
    // itself. Restart must bring back the delay too, so the second round gives the same values and
    // one more finish.
    for (const int round : {1, 2}) {
        app.Run(0.9);
        EXPECT_EQ(object.LocalScale().x, 0);
        app.Run(0.6);
        EXPECT_NEAR(object.LocalScale().x, 0.5, 0.06);
        app.Run(1);
        EXPECT_EQ(object.LocalScale().x, 1);
        EXPECT_EQ(finishes, round);
        EXPECT_FALSE(tween.IsEnabled());
        tween.Restart();
    }
}

TEST_F(LookTest, TweensReplayWhenShownAndPingPongRoundTheirPlace)
{
    Object& object = Named("dial");
    auto& fade = object.Add<TweenAlpha>();
    fade.to = 0;
    fade.replay = true;
    auto& bob = object.Add<TweenPosition>();
    bob.to = {0, 10, 0};
    bob.relative = true;
    bob.style = Tween::Style::PingPong;

    app.Run(1.5);
    // At 1.5 the bob has gone up and is half way back, so it is 5 of its 10 above the place where
    // the dial began, 280.
    EXPECT_NEAR(object.LocalPosition().y, 285, 0.5);
    EXPECT_EQ(The<Sprite>("dial").Alpha(), 0);
    object.SetActive(false);
    object.SetActive(true);
    // No frame runs in between, so showing the object must put the starting value back at once.
    EXPECT_EQ(The<Sprite>("dial").Alpha(), 1);
}
