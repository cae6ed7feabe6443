/*
 * Checks the life of objects, components and routines in a running test application. Witness
 * writes each hook, message and finished wait into a list of events, and the tests advance frames
 * and then take that list to compare the order. Templates create the objects, or Object::Create
 * does so directly, with Started running one frame to get the first hooks out of the way. The last
 * tests replace the scene and the whole application, to see what ends and what stays.
 */
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ContentFaults.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Files.h"
#include "engine/scene/DefineComponent.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "tests/support/HttpsServer.h"
#include "tests/support/TestApplication.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Belongs to the running application, so a second application begins with an empty list.
const PerApplication<std::vector<std::string>> events;

class Witness : public Component {
    COMPONENT(Witness, Component)

public:
    enum class Side { Left, Right };
    struct Step {
        float seconds = 1;
        OptionalRef<Object> target;
        FIELDS(seconds, target)
    };

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnMessage(std::string_view message, const std::string& argument) override
    {
        Note(std::string(message) + argument);
    }
    void Note(const std::string& what) const { events->push_back(GetObject().Name() + " " + what); }

    // The word is taken by value: a routine outlives the call that starts it, and a reference
    // could be left dangling at the first wait.
    Routine Tick(std::string word, double seconds)
    {
        co_await Seconds(seconds);
        Note(word);
    }
    // Passes through each kind of wait in turn: a nested routine on scaled time, the end of the
    // frame, real time and a condition.
    Routine Nest()
    {
        const std::string word = "inner";
        co_await Tick(word, 1);
        co_await EndOfFrame();
        Note("end of frame");
        co_await RealSeconds(1);
        Note("real");
        co_await Until([this] { return side == Side::Right; });
        Note("until");
    }
    Routine Fetch(std::string url)
    {
        // The request lives in the suspended routine, so the condition may refer to it for as long
        // as the wait lasts.
        const HttpRequest request = HttpRequest::Get(url);
        co_await Until([&request] { return request.IsDone(); });
        Note(request.Body());
    }
    Routine Restarting(int left)
    {
        co_await NextFrame();
        // Restarting under the same name replaces this very routine, which still runs on to its
        // next wait. So each round notes its number, but only the final one gets as far as "last".
        if (left > 0)
            RestartRoutine("again", Restarting(left - 1));
        Note(std::to_string(left));
        co_await NextFrame();
        Note("last");
    }

    OptionalRef<Witness> partner;
    std::vector<Step> steps;
    Side side = Side::Left;
    int updates = 0;

private:
    void OnUpdate() override { ++updates; }
};
ENUM_NAMES(Witness::Side, Left, Right)

class Demanding : public Component {
    COMPONENT(Demanding, Component)

public:
    // With no value given, the reference is looked up under the name of the field, hence the fault
    // about a missing "needed".
    Ref<Witness> needed;
    std::vector<Ref<Object>> slot;
};

// Names the fields that a template may set; updates is not among them.
DEFINE_COMPONENT(Witness, partner, steps, side)
DEFINE_COMPONENT(Demanding, needed, slot)

std::vector<std::string> TakeEvents()
{
    return std::exchange(*events, {});
}

class Scene : public testing::Test {
protected:
    // Runs the frame in which create, enable and start happen and discards their events, so that
    // tests see just what they cause themselves.
    Witness& Started(const std::string& name)
    {
        auto& witness = Object::Create(name).Add<Witness>();
        app.Frames();
        TakeEvents();
        return witness;
    }

    TestApplication app;
};

TEST_F(Scene, ATemplateIsBoundWholeAndThenItsHooksRun)
{
    // Both references to "hidden" must resolve, even the one from its sibling partner.
    const Template window(Json::Parse(R"({"name": "a", "at": [10, 0], "scale": 2, "components": {
        "Witness": {"side": "Right", "steps": [{"seconds": 3, "target": "hidden"}]}}, "children": [
        {"name": "partner", "at": [1, 1], "components": {"Witness": {"partner": "hidden"}}},
        {"name": "hidden", "active": false, "components": {"Witness": {}}}]})"));
    const Ref<Witness> a = window.Instantiate<Witness>();
    // Children come before their parent, and the inactive object gets no hooks though it is bound.
    EXPECT_THAT(TakeEvents(), ElementsAre("partner create", "a create", "partner enable", "a enable"));
    EXPECT_EQ(a->side, Witness::Side::Right);
    EXPECT_EQ(a->steps.at(0).target.Get(), &a->partner->partner->GetObject());
    // The parent's scale applies to the child's offset: 10 + 2 * 1 = 12 and 0 + 2 * 1 = 2.
    EXPECT_EQ(a->partner->GetObject().Position(), Vec3(12, 2, 0));

    app.Frames(2);
    a->SetActive(false);
    app.Frames();
    a->SetActive(true);
    app.Frames();
    EXPECT_THAT(TakeEvents(),
                ElementsAre("partner start", "a start", "partner disable", "a disable", "partner enable", "a enable"));
    // Two frames before the pause in activity and one after it make 3; the inactive frame does not
    // count. Start is not repeated either.
    EXPECT_EQ(a->updates, 3);

    // Destruction waits for the next frame, so the reference holds until then. Disabling goes from
    // child to parent, destroying from parent to child.
    a->GetObject().Destroy();
    EXPECT_TRUE(a);
    app.Frames();
    EXPECT_FALSE(a);
    EXPECT_THAT(TakeEvents(), ElementsAre("partner disable", "a disable", "a destroy", "partner destroy"));
}

TEST_F(Scene, ABrokenTemplateIsOneFaultThatSaysWhere)
{
    const std::pair<std::string, std::string> cases[] = {
        {R"("Demanding": {})", R"(needed: no descendant is named "needed")"},
        {R"("Demanding": {"needed": "slot"})", R"(no component of the field's kind on "slot")"},
        {R"("Witness": {"sid": 1})", R"(unknown field "sid")"},
        {R"("Witness": {"side": "Up"})", R"(side: unknown name "Up")"},
        {R"("Witness": {"steps": [{"secs": 1}]})", R"(steps: unknown key "secs")"}};
    for (const auto& [component, problem] : cases) {
        // Faults add up, so they are cleared for each case to prove that a broken template reports
        // exactly one.
        ContentFaults::Clear();
        const Template broken(Json::Parse(R"({"source": "x.yaml:3", "children": [{"name": "slot"}], "components": {)" +
                                          component + "}}"));
        EXPECT_EQ(broken.Instantiate(), nullptr);
        EXPECT_THAT(ContentFaults::List(), ElementsAre(AllOf(HasSubstr("x.yaml:3"), HasSubstr(problem))));
    }
    // A failed template must leave no half-made objects in the scene.
    EXPECT_EQ(World::Instance().SceneRoot().ChildCount(), 0);
}

TEST_F(Scene, RoutinesWaitOnTheirOwnClocks)
{
    Witness& w = Started("w");
    w.StartRoutine(w.Nest());
    // With the scale at 0, five seconds pass without bringing the one-second wait any closer. It
    // then ends in the 45th frame, and not in the 44th.
    Time::SetScale(0);
    app.Run(5);
    Time::SetScale(1);
    app.Frames(44);
    EXPECT_THAT(TakeEvents(), ElementsAre());
    app.Frames();
    EXPECT_THAT(TakeEvents(), ElementsAre("w inner", "w end of frame"));

    // The real-time wait goes on although scaled time stands still.
    Time::SetScale(0);
    app.Run(2);
    EXPECT_THAT(TakeEvents(), ElementsAre("w real"));
    w.side = Witness::Side::Right;
    app.Frames();
    EXPECT_THAT(TakeEvents(), ElementsAre("w until"));
}

TEST_F(Scene, ARoutineMayRestartItselfAndEndsWithItsObject)
{
    Witness& w = Started("w");
    w.StartRoutine("again", w.Restarting(2));
    app.Frames(6);
    EXPECT_THAT(TakeEvents(), ElementsAre("w 2", "w 1", "w 0", "w last"));

    // Deactivating ends the waiting routine for good, and one started while inactive does not run
    // later either. Three seconds would be enough for both to report.
    w.StartRoutine(w.Nest());
    w.SetActive(false);
    w.StartRoutine(w.Tick("while inactive", 0));
    w.SetActive(true);
    app.Run(3);
    EXPECT_THAT(TakeEvents(), ElementsAre("w disable", "w enable"));
}

TEST_F(Scene, CallbacksSurviveChangesToTheirListAndSkipTheDead)
{
    Witness& first = Started("first");
    Witness& second = Started("second");
    Listeners<std::string> listeners;
    // The listener removes itself in the middle of the call, yet it must finish its own work and
    // second must still hear the same word.
    listeners.Add(first.Bind([&](const std::string& word) {
        listeners.Remove(first);
        first.Note(word);
    }));
    listeners.Add(second.Bind(&Witness::Note));
    listeners("1");
    listeners("2");
    EXPECT_THAT(TakeEvents(), ElementsAre("first 1", "second 1", "second 2"));

    second.GetObject().Destroy();
    app.Frames();
    TakeEvents();
    // Bind ties the callback to its component, so a destroyed one is skipped without having been
    // removed.
    listeners("3");
    EXPECT_THAT(TakeEvents(), ElementsAre());

    Action<> replacing;
    // The action clears itself while running and then still uses its captured word. At 100
    // characters the word lies on the heap, where a freed capture would be noticed. The second
    // call finds an empty action and does nothing.
    replacing = [&, word = std::string(100, 'x')] {
        replacing = nullptr;
        first.Note(word);
    };
    replacing();
    replacing();
    EXPECT_EQ(TakeEvents().size(), 1U);
}

TEST_F(Scene, APostedMessageArrivesInTheNextFrame)
{
    Started("bridge").GetObject().KeepAcrossScenes();
    // Posting only queues the message; the list stays empty until a frame has run.
    app.application.PostMessage("bridge", "hello ", "there");
    EXPECT_THAT(TakeEvents(), ElementsAre());
    app.Frames();
    EXPECT_THAT(TakeEvents(), ElementsAre("bridge hello there"));
}

TEST_F(Scene, APauseIsToldOnce)
{
    Started("w");
    // The repeated true changes nothing and is not reported again.
    for (const bool paused : {true, true, false})
        app.application.SetPaused(paused);
    EXPECT_THAT(TakeEvents(), ElementsAre("w pause", "w resume"));
}

TEST_F(Scene, AMissingSceneLeavesTheLoadedOne)
{
    const Ref<Witness> w = Started("w");
    const AsyncOperation load = Scenes::Instance().Load("Nowhere");
    app.Frames();
    // A failed load still counts as done, so code waiting for it is not stuck.
    EXPECT_TRUE(load.IsDone() && w);
    EXPECT_THAT(ContentFaults::List(), ElementsAre("missing scene: Nowhere"));
}

TEST_F(Scene, OnlyAssetsThatNothingHoldsAreUnloaded)
{
    const auto held = Assets::Instance().Load<Template>("Tests/Widgets");
    ASSERT_TRUE(held);
    // A weak pointer watches the clip without holding it, so nothing keeps it loaded.
    const std::weak_ptr<AudioClip> unused =
        Assets::Instance().OpenPackage(Files::ResourceFolder() / "content/android/effect")->Load<AudioClip>("EF_Btn");
    // Unloading is carried out in the next frame, hence the clip is still there right after the
    // call.
    Scenes::Instance().UnloadUnusedAssets();
    EXPECT_FALSE(unused.expired());
    app.Frames();
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(Assets::Instance().Load<Template>("Tests/Widgets"), held);
}

TEST(SceneChange, EndsTheRoutinesAndRequestsOfAllThatIsNotKept)
{
    HttpsServer server;
    // The answer is held back until Release, which keeps both requests open across the change of
    // scene.
    server.Serve("/slow", {.body = "answered", .fault = HttpsServer::Fault::Hold});
    TestApplication app([&](Platform& platform) { platform.caFile = server.CaFile(); });
    app.httpPatience = std::chrono::milliseconds(5);
    for (const std::string name : {"lost", "kept"}) {
        auto& witness = Object::Create(name).Add<Witness>();
        witness.StartRoutine(witness.Fetch(server.Url("/slow")));
    }
    // Both requests must have reached the server first; otherwise the test would not show an open
    // one being dropped.
    ASSERT_TRUE(app.RunUntil([&] { return server.Requests().size() == 2; }));
    World::Find("kept")->KeepAcrossScenes();
    const Ref<Witness> lost = World::Find("lost")->Get<Witness>();
    lost->StartRoutine(lost->Nest());
    TakeEvents();

    const AsyncOperation load = Scenes::Instance().Load("Empty");
    EXPECT_FALSE(load.IsDone());
    app.Frames();
    EXPECT_TRUE(load.IsDone());
    EXPECT_FALSE(lost);
    EXPECT_EQ(Scenes::Instance().ActiveName(), "Empty");

    // Released after the change, the answer reaches "kept" alone. Three seconds would also have
    // let the first wait of Nest report, had it survived.
    server.Release();
    app.httpPatience = std::chrono::seconds(10);
    app.Run(3);
    EXPECT_THAT(TakeEvents(), ElementsAre("lost disable", "lost destroy", "kept answered"));
}

TEST(Applications, TwoInTurnShareNothing)
{
    Ref<Witness> kept;
    for (int launch = 0; launch < 2; ++launch) {
        TestApplication app;
        EXPECT_THAT(*events, ElementsAre());
        auto& witness = Object::Create("w").Add<Witness>();
        // Checked before it is set again: the reference from the previous application must be
        // empty although a new object of the same name exists.
        EXPECT_FALSE(kept);
        kept = witness;
        // Left waiting on purpose, so that the application ends with an unfinished routine.
        witness.StartRoutine(witness.Nest());
        app.Frames(3);
        EXPECT_EQ(Time::Frame(), 3U);
    }
}

} // namespace
