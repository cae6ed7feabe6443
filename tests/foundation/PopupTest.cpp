/*
 * Drives the stack of popups through real frames, input and scene changes. Popups are opened with
 * an action that notes its name in a shared list when they close, so a test can compare which ones
 * closed and in what order. A hidden popup is kept and handed out again by the next request for
 * its template, so several tests hold on to one pointer across uses. The stack also governs two
 * global values, the next free depth and the time scale, which must return to 1 when the last
 * popup is gone.
 */
#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"
#include "engine/scene/World.h"
#include "engine/ui/Panel.h"
#include "foundation/popups/Alerts.h"
#include "foundation/popups/BasePopupBehaviour.h"
#include "foundation/popups/CloseDurationPopup.h"
#include "foundation/popups/UILoadingPopup.h"
#include "foundation/scenes/BaseSceneBehaviour.h"
#include "foundation/scenes/MVSceneManager.h"
#include "tests/foundation/FoundationTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Counts its starts, which shows whether a reused popup is started again.
class CountingPopup : public MonoPopupBehaviour {
    COMPONENT(CountingPopup, MonoPopupBehaviour)

public:
    void OnStart() override { ++starts; }
    int starts = 0;
};

DEFINE_COMPONENT(CountingPopup)

class Popups : public FoundationTest {
protected:
    Action<> Note(const std::string& event)
    {
        return [this, event] { events.push_back(event); };
    }

    static CountingPopup* Open(Action<> onClose = {})
    {
        return MonoPopupBehaviour::Create<CountingPopup>("Foundation/StackedPopup", std::move(onClose));
    }

    static int DepthOf(const Component* popup) { return popup->Get<Panel>()->Depth(); }

    void FinishSceneChange()
    {
        // A scene change is spread over frames, so the test runs them until the manager is back in
        // its resting state.
        EXPECT_TRUE(app.RunUntil(
            [] { return MVSceneManager::Instance().GetSceneState() == MVSceneManager::Scene_State::Run; }));
    }

    std::vector<std::string> events;
};

TEST_F(Popups, OnePressOfTheBackKeyReachesOnePopup)
{
    CountingPopup* reused = Open();
    app.Frames();
    Open(Note("bottom"));
    // A reused popup is updated before a new one that has yet to start, so the lower one looks second.
    reused->Hide();
    ASSERT_EQ(Open(Note("top")), reused);
    Time::SetScale(0);

    PressBack();
    EXPECT_THAT(events, ElementsAre("top"));
    // Time stays stopped while a popup is left and resumes only with the last.
    EXPECT_EQ(Time::Scale(), 0);
    PressBack();
    EXPECT_THAT(events, ElementsAre("top", "bottom"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(MonoPopupBehaviour::Depth(), 1);
}

TEST_F(Popups, TheLoadingPopupHoldsBackKeyAndPointer)
{
    CountingPopup* below = Open(Note("below"));
    auto* loading = MonoPopupBehaviour::Create<UILoadingPopup>(UILoadingPopup::Path);
    PressBack();
    // A direct Pop is refused as well, not just the key and the tap.
    MonoPopupBehaviour::Pop();
    Tap(below->GetObject(), "closeButton");
    EXPECT_THAT(events, IsEmpty());
    // The popup below has moved the free depth from 1 to 4, a popup sits one above it, and the
    // loading popup adds 10000.
    EXPECT_EQ(DepthOf(loading), 10005);

    loading->Hide();
    Tap(below->GetObject(), "closeButton");
    EXPECT_THAT(events, ElementsAre("below"));
}

TEST_F(Popups, ATimedPopupRefusesTheBackKeyAndClosesItselfAtEachUse)
{
    // The popup closes between 0.4 and 0.6 seconds. The second round shows that the reused popup
    // counts from the beginning again.
    for (std::size_t use = 0; use < 2; ++use) {
        MonoPopupBehaviour::Create<CloseDurationPopup>("Foundation/TimedPopup", Note("closed"));
        PressBack();
        app.Run(0.4);
        EXPECT_EQ(events.size(), use);
        app.Run(0.2);
        EXPECT_EQ(events.size(), use + 1);
    }
}

TEST_F(Popups, APopupOfTheSceneStopsTimeWhileItIsShown)
{
    Object& object = Object::Create("pause");
    // Hidden at first, so that it is Show that stops time.
    object.SetActive(false);
    BasePopupBehaviour& popup = object.Add<BasePopupBehaviour>();
    popup.Show(Note("hidden"));
    EXPECT_EQ(Time::Scale(), 0);
    popup.OnBackPressed();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(events, ElementsAre("hidden"));
}

TEST_F(Popups, ANewPopupIsOnTopEvenAfterALowerOneHasClosed)
{
    CountingPopup* first = Open();
    CountingPopup* second = Open();
    // Each popup takes three depths and sits one above the free depth: 1 + 1 = 2, then 4 + 1 = 5,
    // which leaves 7 as the next.
    EXPECT_EQ(std::tuple(DepthOf(first), DepthOf(second), MonoPopupBehaviour::Depth()), std::tuple(2, 5, 7));
    first->Hide();
    const CountingPopup* third = Open();
    // Closing the first moves the second down to 2, so the third gets 5 and not a depth that is
    // already taken.
    EXPECT_EQ(std::tuple(DepthOf(second), DepthOf(third), MonoPopupBehaviour::Depth()), std::tuple(2, 5, 7));
}

TEST_F(Popups, AReusedPopupStartsOnceMoreAndForgetsItsCloseAction)
{
    CountingPopup* popup = Open(Note("closed"));
    // Closed before any frame has run, so its first start is still due.
    popup->Hide();
    ASSERT_EQ(Open(), popup);
    app.Frames();
    EXPECT_EQ(popup->starts, 1) << "it had not started before";

    // Two rounds without a frame between them lead to one start, not two. They also close the
    // popup without an action, so a remembered one would add to the events.
    for (int i = 0; i < 2; ++i) {
        popup->Hide();
        Open();
    }
    EXPECT_EQ(popup->starts, 1);
    app.Frames(2);
    EXPECT_EQ(popup->starts, 2);
    EXPECT_THAT(events, ElementsAre("closed"));
}

TEST_F(Popups, PopAllClosesFromTheTopDownEvenFromACloseAction)
{
    CountingPopup* bottom = Open(Note("bottom"));
    Open(Note("second"));
    Open(Note("third"));
    // The fourth popup is already off the stack when its close action runs PopAll, which changes
    // the stack while a close is under way.
    Open(MonoPopupBehaviour::PopAll)->Hide();
    EXPECT_THAT(events, ElementsAre("third", "second"));
    // The bottom popup is left open by PopAll, and its action does not run.
    EXPECT_THAT(MonoPopupBehaviour::PopupList(), ElementsAre(bottom));
    EXPECT_EQ(MonoPopupBehaviour::Depth(), 4);
}

TEST_F(Popups, AnAlertsButtonsDoWhatTheySayAtEachUse)
{
    const auto ask = [&] {
        return CommonAlertPopUp::Create(AlertPath::BasicPopUp, "body", "title", Note("close"), Note("act"),
                                        "COM_CANCEL", "COM_OK");
    };
    const Object& alert = ask()->GetObject();
    EXPECT_EQ(alert.Get<Panel>()->Depth(), 1002);
    EXPECT_EQ(LabelText(alert, "anotherButton/label"), "Cancel");
    Tap(alert, "anotherButton");
    // The same object is used again, so the reference taken above is still the alert on screen.
    ask();
    Tap(alert, "closeButton");
    // The close action runs with either button. The other action runs only for closeButton, and
    // after the close.
    EXPECT_THAT(events, ElementsAre("close", "close", "act"));

    ShowAlert(AlertPath::BasicPopUp, "COM_00005");
    // Without a second button the remaining one moves to the middle.
    EXPECT_EQ(alert.Find("closeButton")->LocalPosition().x, 0);
    Tap(alert, "closeButton");
    // The actions of the earlier question must not run again.
    EXPECT_EQ(events.size(), 3U);
    EXPECT_THAT(MonoPopupBehaviour::PopupList(), IsEmpty());
}

TEST_F(Popups, EveryAlertHoldsTheLongestCommonTextsInBothLanguages)
{
    for (const char* language : {"en", "ko"}) {
        MV::Language::TextLoader::SetLanguage(language);
        for (const std::string_view path : {AlertPath::BasicAlert, AlertPath::BasicPopUp, AlertPath::CommonAlert,
                                            AlertPath::CommonPopUp, AlertPath::NickNameAlert}) {
            ASSERT_TRUE(ShowConfirm(path, "ERROR_NETWORK_CONNECT_DES", "ERROR_CORV_HEADER", {}));
            app.Frames(2);
        }
    }
    // A text that does not fit its label is reported as a content fault, so an empty list is the
    // whole check.
    EXPECT_THAT(ContentFaults::List(), IsEmpty());
}

TEST_F(Popups, ASceneChangeDropsThemAndOtherRequests)
{
    MVSceneManager& scenes = MVSceneManager::Instance();
    // Registered before another scene is loaded, to show that it waits for its own.
    BaseSceneBehaviour::AddStartAction("SecondTestScene", Note("second started"));
    scenes.ChangeScene("FirstTestScene");
    FinishSceneChange();
    const Ref<CountingPopup> popup = Open(Note("closed"));
    Time::SetScale(0);
    // Neither the scene already shown nor an unknown one starts a change, so the popup must
    // survive both requests.
    scenes.ChangeScene("FirstTestScene");
    scenes.ChangeScene("NoSuchScene");
    app.Frames(10);
    ASSERT_TRUE(popup);
    EXPECT_THAT(ContentFaults::List(), ElementsAre("missing scene: NoSuchScene"));

    scenes.ChangeScene("SecondTestScene");
    // From here on a change is under way: a second request, the back key and a new popup all have
    // to come to nothing.
    scenes.ChangeSceneNoneCheck("FirstTestScene");
    PressBack();
    Open(Note("opened too late"));
    FinishSceneChange();
    // The popup is destroyed with the old scene and its close action is not run, as the events at
    // the end confirm.
    EXPECT_FALSE(popup);
    EXPECT_THAT(MonoPopupBehaviour::PopupList(), IsEmpty());
    EXPECT_EQ(MonoPopupBehaviour::Depth(), 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(std::tie(scenes.PreviouslyScene(), scenes.CurrentScene()), std::tie("FirstTestScene", "SecondTestScene"));

    const Ref<Object> root = World::Find("SecondRoot");
    scenes.ReloadScene();
    FinishSceneChange();
    // The old root is gone and another of the same name stands in its place.
    EXPECT_TRUE(!root && World::Find("SecondRoot"));
    // The start action ran once and was not repeated by the reload.
    EXPECT_THAT(events, ElementsAre("second started"));
}

TEST_F(Popups, ASceneChangeTakesOneStepAFrame)
{
    MVSceneManager& scenes = MVSceneManager::Instance();
    scenes.ChangeScene("FirstTestScene");
    using enum MVSceneManager::Scene_State;
    // Begins with the state right after the request, before any frame, or Reset would be missed.
    std::vector<MVSceneManager::Scene_State> steps{scenes.GetSceneState()};
    // The limit ends the loop if the change gets stuck, and the comparison below then fails.
    while (steps.back() != Run && steps.size() < 100) {
        app.Frames(1);
        steps.push_back(scenes.GetSceneState());
    }
    // Each state is seen in a frame of its own, and the unload is waited for at least once.
    std::vector<MVSceneManager::Scene_State> order;
    int unloadFrames = 0;
    for (const MVSceneManager::Scene_State step : steps) {
        // Repeats are folded into one entry, because the number of frames spent on a state may
        // vary.
        if (order.empty() || order.back() != step)
            order.push_back(step);
        unloadFrames += step == Unload ? 1 : 0;
    }
    EXPECT_THAT(order, ElementsAre(Reset, Preload, Load, Unload, Postload, Ready, Run));
    EXPECT_GE(unloadFrames, 2);
    EXPECT_EQ(scenes.CurrentScene(), "FirstTestScene");
}

} // namespace
