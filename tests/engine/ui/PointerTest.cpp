/*
 * Sends pointer and text events to the interface and checks which widget answers. Most tests use
 * the helpers of WidgetScene. The two-tap tests post straight to Input instead, so that both taps
 * fall into one frame, because what a panel may take depends on what had been drawn when the frame
 * began. The later tests cover toggles, a slider and a text field, where focus decides who gets
 * the typing.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/WidgetScene.h"

#include <map>

using PointerTest = WidgetScene;

TEST_F(PointerTest, AClickNeedsAnEnabledButtonFromPressToRelease)
{
    auto& button = The<Button>("button");
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    const Vec2 middle = At("button");

    Tap(middle);
    EXPECT_EQ(clicks, 1);
    Drag(middle, {50, 0});
    EXPECT_EQ(clicks, 2) << "a slip within the button is still a click";
    // Press and release must both be on the button. The first drag leaves it, and the second
    // begins below and ends on it, so neither is a click.
    Drag(middle, {0, -200});
    Drag(middle + Vec2(0, -80), {0, 80});
    EXPECT_EQ(clicks, 2);

    Send(Event::PointerDown, middle);
    EXPECT_TRUE(button.IsPressed());
    // Disabling drops the press, so the release that follows is no click.
    button.SetEnabled(false);
    Send(Event::PointerUp, middle);
    Tap(middle);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(Interface::Instance().HitTest(middle), &button.GetObject()) << "it still shields what is under it";
}

TEST_F(PointerTest, AButtonMayBeDestroyedInItsClickOrWhileItIsHeld)
{
    const Ref<Object> button = Named("button");
    int clicks = 0;
    // Added first, so the button is destroyed while its click is still being told to the others.
    // The second handler must run all the same.
    The<Button>("button").onClick.Add([&] { button->Destroy(); });
    The<Button>("button").onClick.Add([&] { ++clicks; });
    Tap(At("button"));
    EXPECT_FALSE(button);
    EXPECT_EQ(clicks, 1);

    const Vec2 list = At("list");
    Send(Event::PointerDown, list);
    Send(Event::PointerMove, list + Vec2(0, 30));
    // The list goes away in the middle of a drag. No values are checked here: the later move and
    // release just have to find no one without harm.
    root.Destroy();
    app.Frames();
    Send(Event::PointerMove, list + Vec2(0, 60));
    Send(Event::PointerUp, list);
}

TEST_F(PointerTest, TheTopmostPanelTakesThePointer)
{
    const auto hit = [&] { return Interface::Instance().HitTest(At("button"))->Name(); };
    Named("cover").SetActive(true);
    Named("rival").SetActive(true);
    EXPECT_EQ(hit(), "inner") << "a panel of depth 0 rises with the one around it";
    // The rival now equals the depth of the cover and wins by coming later. At scale 0 it no
    // longer takes the pointer, though it is still active.
    The<Panel>("rival").SetDepth(5);
    EXPECT_EQ(hit(), "rival") << "of equal depths the later is on top";
    Named("rival").SetLocalScale(Vec2(0));
    Named("cover").SetActive(false);
    EXPECT_EQ(hit(), "button");
}

// Both in one frame, as a busy device may deliver them.
class TwoTapsTest : public PointerTest {
protected:
    // Clicks are counted by name. The names are captured as pointers, which is fine because string
    // literals last as long as the program.
    TwoTapsTest()
    {
        for (const char* button : {"button", "sheet/ok", "left"})
            The<Button>(button).onClick.Add([this, button] { ++clicks[button]; });
    }

    void TapTwice(Vec2 first, Vec2 second)
    {
        for (const Vec2 point : {first, second}) {
            Input::Instance().Post({Event::PointerDown, point});
            Input::Instance().Post({Event::PointerUp, point});
        }
        // Both taps are handled here. Tap is not used because the test needs them without a frame
        // in between.
        app.Frames();
    }

    std::map<std::string, int> clicks;
};

TEST_F(TwoTapsTest, APanelThatTheFirstOpensShieldsButTakesNoPressUntilItHasBeenDrawn)
{
    // The sheet opens over the button, so the second tap reaches neither the button, now covered,
    // nor the sheet, not yet drawn. The frame that handled them has drawn it, so the next tap
    // counts.
    The<Button>("button").onClick.Add([&] { Named("sheet").SetActive(true); });
    const Vec2 middle = At("button");
    TapTwice(middle, middle);
    EXPECT_EQ(clicks["button"], 1);
    EXPECT_EQ(clicks["sheet/ok"], 0) << "the second tap was aimed before the sheet was to be seen";
    EXPECT_TRUE(Interface::Instance().IsSeen(Named("sheet/ok")));
    Tap(middle);
    EXPECT_EQ(clicks["sheet/ok"], 1);
}

TEST_F(TwoTapsTest, ThePlaceOfAPanelThatTheFirstClosesTakesNoPressInThatFrame)
{
    The<Button>("sheet/ok").onClick.Add([&] { Named("sheet").SetActive(false); });
    const Vec2 middle = At("button");
    // In the first round both taps hit the sheet, and the second must not fall through to the
    // button beneath. In the second round it goes to a toggle outside the sheet and works.
    for (const int opening : {1, 2}) {
        Named("sheet").SetActive(true);
        app.Frames();
        // The second time the other tap goes where the sheet was not.
        TapTwice(middle, opening == 1 ? middle : At("left"));
        EXPECT_EQ(clicks["sheet/ok"], opening);
    }
    EXPECT_EQ(clicks["button"], 0) << "the second tap was aimed at the sheet";
    EXPECT_EQ(clicks["left"], 1) << "what the sheet did not cover is pressed as ever";
    Tap(middle);
    EXPECT_EQ(clicks["button"], 1);
}

TEST_F(PointerTest, OneToggleOfAGroupStaysOn)
{
    std::vector<bool> changes;
    The<Toggle>("left").onChange.Add([&](bool on) { changes.push_back(on); });
    Tap(At("right"));
    // The second tap would switch the toggle off, but the group keeps one on. So left hears a
    // single change, when right took over.
    Tap(At("right"));
    EXPECT_TRUE(The<Toggle>("right").Value());
    EXPECT_TRUE(Named("right/mark").IsActive());
    EXPECT_FALSE(Named("left/mark").IsActive());
    EXPECT_THAT(changes, testing::ElementsAre(false));
}

TEST_F(PointerTest, ASliderFollowsThePointerWithinItsRange)
{
    auto& slider = The<Slider>("slider");
    // The slider is 200 long, so 50 left of the middle is 0.5 - 50 / 200 = 0.25.
    Tap(At("slider") + Vec2(-50, 0));
    EXPECT_FLOAT_EQ(slider.Value(), 0.25F);
    // Dragged past the end the value stops at 1, and leaving the slider sideways does not end the
    // drag.
    Drag(At("slider"), {300, -200});
    EXPECT_FLOAT_EQ(slider.Value(), 1);
    // NaN compares false with both bounds, so it has to be caught apart from them. It counts as 0.
    slider.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(slider.Value(), 0);
}

TEST_F(PointerTest, ATextFieldTakesTypingAndCompositionWhileItHasTheFocus)
{
    const auto& input = The<TextInput>("field");
    const auto type = [&](Event event, std::string text) { Send(event, {}, 0, std::move(text)); };
    // No field has the focus yet, so this text goes nowhere.
    type(Event::Text, "lost");
    Tap(At("field"));
    EXPECT_TRUE(Input::Instance().WantsText());

    // The line break is dropped, and the brackets stay as typed instead of being read as markup.
    type(Event::Text, "[-]\n");
    type(Event::Composition, "하");
    // A composition replaces the one before it. It is shown in the label, then gives way to the
    // text that is committed.
    type(Event::Composition, "한");
    EXPECT_EQ(The<Label>("field/label").ShownText(), "[-]한");
    type(Event::Text, "한글날");
    // The field holds five characters, so the last syllable is cut. Backspace then removes a whole
    // syllable, not a byte.
    EXPECT_EQ(input.Text(), "[-]한글");
    Send(Event::Backspace);

    type(Event::Composition, "강");
    Tap(At("button"));
    type(Event::Text, "lost");
    EXPECT_EQ(input.Text(), "[-]한강") << "leaving the field keeps the unfinished syllable";
    EXPECT_FALSE(Input::Instance().WantsText());
}
