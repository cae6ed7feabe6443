/*
 * Plays at random by posting input events, and fails if one screen lasts too long. Play alternates
 * a deed chosen by Act with a wait, and the frames pass through Wait, which counts them and has
 * Visit record the scene and popups. Aim picks the point for taps and drags, favouring controls
 * that have been hit least or that lead on, and an errand steers it through a fixed row of
 * buttons. The pilot pointer is set for the length of Play, so the methods that use it rely on
 * being called from there.
 */
#include "tools/pilot/Monkey.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/UIRoot.h"
#include "foundation/scenes/MVSceneManager.h"
#include "gamestate/dungeon/IngameDungeonContoller.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace pilot {

namespace {

using enum InputEvent::Type;

// Of a few things that can be hit, it takes the one that it knows least.
constexpr int MostChoices = 4;
// Longer than any run takes.
constexpr int StuckFrames = 45 * 60;
// How long an errand may take, and how often it sets out on one from the town.
constexpr int ErrandFrames = 45 * 20;
constexpr int ErrandOdds = 6;
constexpr std::string_view Words[] = {"a", "Monkey", "7", " ", "원숭이", "ㅎ", "[ff0000]", "{0}", "\"\\", "😀", "admin"};

// The ways to a stage and into the tomb, by the names of the buttons or of their parents and them. The choices of a
// step are parted by "|".
constexpr std::string_view ToAStage[] = {"btnDungeon", "gameEnterBtn", "gameStartBtn"};
constexpr std::string_view ToTheTomb[] = {"btnTomb",     "easy|normal|hard", "enterBtn",
                                          "startButton", "gameStartBtn",     "buttonGrid/closeButton"};

// A name with a slash asks for the direct parent too: "buttonGrid/closeButton" fits a closeButton
// only under a buttonGrid, and an object without a parent does not fit.
bool IsNamed(const Object& object, std::string_view name)
{
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos)
        return object.Name() == name;
    return object.Name() == name.substr(slash + 1) && object.Parent() &&
           object.Parent()->Name() == name.substr(0, slash);
}

// How far along the way the object is; -1 when it is not on it.
int StepOf(std::span<const std::string_view> steps, const Object& object)
{
    // Any one choice is enough for its step: easy, normal and hard all give step 1 of the way to
    // the tomb.
    const auto step = std::ranges::find_if(steps, [&](std::string_view choices) {
        return std::ranges::any_of(Split(choices, "|"), [&](std::string_view name) { return IsNamed(object, name); });
    });
    return step == steps.end() ? -1 : static_cast<int>(step - steps.begin());
}

// Chance alone would seldom find all the taps in a row that a run or a command takes.
bool LeadsOn(const PointerTarget* target)
{
    constexpr std::string_view Names[] = {"btnDungeon",         "btnTomb",
                                          "btnForge",           "btnPlyerInfo",
                                          "btnInventory",       "buttonMainQuest",
                                          "gameEnterBtn",       "gameStartBtn",
                                          "startButton",        "enterBtn",
                                          "craftButton",        "buttonComplete",
                                          "buttonLevelUp",      "levelUpButton",
                                          "levelUpBtn",         "LvUpButton",
                                          "equipBtn",           "sellButton",
                                          "buttonNext",         "startBtn",
                                          "dungeonMoveButton",  "artifactPopUpButton",
                                          "equipArtifactButton"};
    return std::ranges::count(Names, target->GetObject().Name()) > 0;
}

bool HasQuit()
{
    return Application::Instance().IsQuitRequested();
}

} // namespace

void Monkey::Play(Pilot& player, int frames)
{
    pilot = &player;
    // The end is counted from framesPlayed, which runs on over several calls. A deed is not cut
    // short there, so play can go past it.
    for (const int end = framesPlayed + frames; framesPlayed < end && !HasQuit();) {
        Act();
        // Often the next deed falls in the same frame, or in one of the few that a command or a scene change takes.
        Wait(OneIn(4) ? Draw(30) : Draw(4));
    }
    // The wait before this may have been 0 frames long, so this gives the input posted last a
    // frame in which to arrive.
    Wait(1);
    pilot = nullptr;
}

void Monkey::Act()
{
    // The order sets the priorities: whatever has the focus first, then riding, then an errand,
    // and only then back, drag or tap.
    if (Interface::Instance().Focus() && OneIn(2))
        return Type();
    if (Target::Find("DungeonKeyListener") && pilot->Popups().size() == 1 && !OneIn(3))
        return Ride();
    // More than a question: it also ends an old errand and may begin a new one. While one lasts,
    // this returns before the drag and the back below, which could lead off the way.
    if (IsOnErrand())
        return Tap();
    // On the bottom screen the key only asks whether to quit.
    if (OneIn(pilot->Popups().size() > 1 ? 12 : 40))
        return Back();
    return OneIn(10) ? Drag() : Tap();
}

bool Monkey::IsOnErrand()
{
    // Leaving the town ends the errand, whether or not it got to its goal; in town it lapses after
    // 900 frames.
    if (errand && (Scenes::Instance().ActiveName() != MVSceneManager::TownScene || framesPlayed > errand->until)) {
        Note("errand over");
        errand.reset();
    }
    const bool isHome = Scenes::Instance().ActiveName() == MVSceneManager::TownScene &&
                        pilot->Popups() == std::vector<std::string>{"TownMainView"};
    if (!errand && isHome && OneIn(ErrandOdds)) {
        using Steps = std::span<const std::string_view>;
        // The spans point at constants of static storage, so an errand can keep them from one deed
        // to the next.
        const Steps steps = OneIn(2) ? Steps(ToAStage) : Steps(ToTheTomb);
        errand = Errand{steps, framesPlayed + ErrandFrames};
        Note(fmt::format("errand to {}", errand->steps.front()));
    }
    return errand.has_value();
}

void Monkey::Tap()
{
    // Aimed once, so that repeated taps land on the same point even if the first has changed the
    // screen.
    const Vec2 point = Aim();
    const int taps = OneIn(4) ? 2 + Draw(2) : 1;
    Note(fmt::format("{} tap(s)", taps));
    for (int tap = 0; tap < taps; ++tap) {
        Post(PointerDown, point);
        // In the other three cases out of four, down and up are posted with no frame between them.
        if (OneIn(4))
            Wait(1 + Draw(3));
        if (OneIn(40))
            Back();
        Post(PointerUp, point);
        if (tap + 1 < taps)
            Wait(Draw(4));
    }
}

void Monkey::Drag()
{
    const Vec2 from = Aim();
    // Anywhere measures from the middle of the screen, so as a distance this reaches up to half
    // the screen either way.
    const Vec2 distance = Anywhere();
    const int steps = 1 + Draw(6);
    Note(fmt::format("drag by {}, {}", distance.x, distance.y));
    Post(PointerDown, from);
    for (int step = 1; step <= steps; ++step) {
        Wait(1);
        // With 4 steps the moves go to a quarter, a half, three quarters and the whole of the
        // distance, so the release comes where the last move ended.
        Post(PointerMove, from + distance * (static_cast<float>(step) / static_cast<float>(steps)));
        if (OneIn(30))
            Back();
    }
    Post(PointerUp, from + distance);
    if (OneIn(3))
        Input::Instance().Post({.type = Wheel, .wheel = static_cast<float>(Draw(11) - 5)});
}

// Taps alone would hardly ever bring a cart to its end. This lifts the finger as the run ends, or at some time before.
void Monkey::Ride()
{
    const auto area = Interface::Instance().VisibleArea(Target::Require("DungeonKeyListener").GetObject());
    const Vec2 point = area ? area->Center() : Anywhere();
    Note("hold the move control");
    Post(PointerDown, point);
    // A popup that opens ends the hold early, because the count is then no longer 1. Each way out
    // of the loop leads to the release below.
    for (int frames = 1 + Draw(400); frames > 0 && pilot->Popups().size() == 1; --frames) {
        Wait(1);
        if (OneIn(300))
            Back();
    }
    Post(PointerUp, point);
}

void Monkey::Type()
{
    // Text and Backspace stand here twice, so each comes up twice as often as Composition or
    // Submit.
    constexpr InputEvent::Type Keys[] = {Text, Text, Composition, Backspace, Backspace, Submit};
    const InputEvent::Type key = Keys[Draw(std::size(Keys))];
    const std::string_view word = Words[Draw(std::size(Words))];
    Note(fmt::format("key {} with {}", static_cast<int>(key), word));
    Input::Instance().Post({.type = key, .text = std::string(word)});
}

void Monkey::Back()
{
    Note("back");
    // Written in full because a bare Back means the method here, which hides the enumerator.
    Post(InputEvent::Type::Back);
}

Vec2 Monkey::Aim()
{
    Interface& interface = Interface::Instance();
    std::vector<PointerTarget*> targets = World::FindAllComponents<PointerTarget>();
    // Shuffles the targets, since the search below stops after a few and would otherwise favour
    // those at the front.
    for (std::size_t left = targets.size(); left > 1; --left)
        std::swap(targets[left - 1], targets[Draw(static_cast<int>(left))]);
    // One time in 12 this is 0, and without a step of an errand the random point from Anywhere
    // then stands.
    const int choices = OneIn(12) ? 0 : 1 + Draw(MostChoices);
    // Half the time, what leads on goes to the front. The partition is stable, so both groups keep
    // their shuffled order.
    if (OneIn(2))
        std::ranges::stable_partition(targets, LeadsOn);
    if (const auto step = errand ? FurthestStep(targets) : std::nullopt)
        return *step;

    Vec2 point = Anywhere();
    // Points into hits while the loop may add more keys, so hits must be a container whose
    // elements stay in place on insertion, as those of std::map do.
    int* fewestHits = nullptr;
    for (int found = 0; const PointerTarget* target : targets) {
        if (found == choices)
            break;
        const Object& object = target->GetObject();
        const auto area = interface.VisibleArea(object);
        // Skips what is out of view or covered: a tap at the middle must reach the object itself.
        // Such targets do not use up a choice.
        if (!area || interface.HitTest(area->Center()) != &object)
            continue;
        ++found;
        // A key seen for the first time starts at 0, so an untried control beats those hit before;
        // on a tie the earlier one stays.
        if (int& count = hits[object.Parent()->Name() + "/" + object.Name()]; !fewestHits || count < *fewestHits) {
            fewestHits = &count;
            point = area->Center();
        }
        if (LeadsOn(target) && !OneIn(4)) {
            point = area->Center();
            break;
        }
    }
    if (fewestHits)
        ++*fewestHits;
    const Object* hit = interface.HitTest(point);
    Note("aim at " + (hit ? hit->Path() : "nothing"));
    return point;
}

std::optional<Vec2> Monkey::FurthestStep(const std::vector<PointerTarget*>& targets)
{
    Interface& interface = Interface::Instance();
    int furthest = -1;
    std::optional<Vec2> point;
    for (const PointerTarget* target : targets) {
        const Object& object = target->GetObject();
        // An object off the way gives -1, which is not above furthest, so its area is not even
        // asked for. Among equal steps the first in the shuffled order wins, which leaves the
        // choice of easy, normal or hard to chance.
        const int along = StepOf(errand->steps, object);
        const auto area = along > furthest ? interface.VisibleArea(object) : std::nullopt;
        if (area && target->IsEnabled() && interface.HitTest(area->Center()) == &object) {
            furthest = along;
            point = area->Center();
        }
    }
    if (point)
        Note(fmt::format("step {} of the errand", furthest));
    return point;
}

Vec2 Monkey::Anywhere()
{
    // Drawn in its own statement: as two arguments of one call, x and y could be drawn in either
    // order, and the same draws could give another point.
    const int x = Draw(UIRoot::Width) - UIRoot::Width / 2;
    return Vec2(x, Draw(UIRoot::Height) - UIRoot::Height / 2);
}

void Monkey::Post(InputEvent::Type type, Vec2 point)
{
    Input::Instance().Post({type, point});
}

void Monkey::Wait(int frames)
{
    // With 0 frames nothing runs, so the next deed falls in the same frame. After a request to
    // quit, the waits end at once.
    for (; frames > 0 && !HasQuit(); --frames) {
        pilot->Frames();
        ++framesPlayed;
        Visit();
    }
}

void Monkey::Visit()
{
    std::string scene(Scenes::Instance().ActiveName());
    if (scene == MVSceneManager::DungeonScene && IngameDungeonContoller::gameType() == InGameType::Tomb)
        scene += " (tomb)";
    const std::vector<std::string> popups = pilot->Popups();
    ++places[scene];
    for (const std::string& popup : popups)
        ++places[popup];

    // A change of scene or of popups restarts the clock for the stay.
    if (std::string now = fmt::format("{} [{}]", scene, fmt::join(popups, ", ")); now != screen) {
        screen = std::move(now);
        screenSince = framesPlayed;
    }
    if (const int stay = framesPlayed - screenSince; stay > longestStay.first)
        longestStay = {stay, screen};
    // The limit is 2700 frames on one unchanged screen. The longest stay is updated first, so it
    // includes the one that fails.
    if (framesPlayed - screenSince > StuckFrames)
        throw Failure(fmt::format("the monkey has found no way off {} in {} frames", screen, StuckFrames));
}

void Monkey::Note(std::string_view deed) const
{
    Log::Info("monkey: frame {}: {}", framesPlayed, deed);
}

} // namespace pilot
