/*
 * Turns each request into input events and then runs frames in which the game answers them. Time
 * passes through Frames alone, except in Skip, which moves the clock while the application is
 * paused. The waiting methods test their condition once a frame and throw a Failure at a deadline
 * on the stepped clock; the taps and presses do not wait for their target, so a caller puts an
 * Until before them where it may not be ready. The clock's time is also kept in the data folder,
 * where the next Pilot picks it up.
 */
#include "tools/pilot/Pilot.h"

#include "engine/core/Strings.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRoot.h"
#include "foundation/popups/MonoPopupBehaviour.h"
#include "foundation/scenes/MVSceneManager.h"
#include "standin/sdk/Sdk.h"
#include "standin/server/Server.h"

#include <fmt/format.h>

#include <cmath>

namespace pilot {

namespace {

constexpr const char* ClockFile = "pilot-clock";

// A second launch on a data folder goes on from where the first stopped, so that the server's time never runs back.
double StartTime(const Options& options)
{
    if (const auto kept = ParseNumber<double>(Files::Read(options.data / ClockFile).value_or("")))
        return *kept;
    // With no kept time, a folder that already has a server in it, or settings that name a
    // gateway, start at the system's time. Only a fresh folder without a gateway gets the fixed
    // start, which is the same in every run.
    const bool knowsRealTime =
        Files::Exists(options.data / "server") || !ClientSettings::Load(options.settings).gateway.empty();
    return knowsRealTime ? SystemClock().Unix() : SteppedClock::DefaultStart;
}

Json ReadPlayer(const std::string& file)
{
    const std::optional<std::string> text = Files::Read(file);
    if (!text)
        throw Failure(fmt::format("cannot read {}", file));
    try {
        return Json::Parse(*text);
    } catch (const JsonError& error) {
        throw Failure(fmt::format("{}: {}", file, error.what()));
    }
}

// The default is worked out at each call, so a release without a point lifts the finger where the
// last event left it.
void Post(InputEvent::Type type, Vec2 position = Input::Instance().PointerPosition())
{
    Input::Instance().Post({type, position});
}

} // namespace

Pilot::Pilot(const Options& options)
    : dataFolder(options.data), clock(std::make_shared<SteppedClock>(StartTime(options)))
{
    // Looked up before the game is made, so that it tells how the folder was left, whatever the
    // start of the game writes there.
    const bool hasAccount = Files::Exists(dataFolder / "sdk");
    Game::Host host{.clock = clock, .seed = options.seed, .publishedContent = options.publishedContent};
    if (const Files::Path tests = Files::ResourceFolder() / "tests.zip"; Files::Exists(tests))
        host.extraPackages.push_back(tests);
    game = std::make_unique<Game>(options, host);
    // The destructor does not run when a later step of this constructor throws, so the time is
    // kept here already.
    RememberClock();

    // There is no server in the process when the settings name a gateway. Prepare adds a player to
    // it, so it has to be ready first.
    if (game->Server())
        game->Server()->WaitUntilReady();
    if (!options.player.empty() && !hasAccount)
        Prepare(options.player);
    // The largest picture with the proportions of the UI root that fits the window, rounded down.
    // If the root were 1280 by 720, a window of 1000 by 500 would give 888 by 499.
    if (options.windowWidth > 0) {
        shotWidth = std::min(options.windowWidth, options.windowHeight * UIRoot::Width / UIRoot::Height);
        shotHeight = shotWidth * UIRoot::Height / UIRoot::Width;
    }
    Frames();
}

Pilot::~Pilot()
{
    RememberClock();
}

// Adds the player to the server and lets the SDK remember the account that comes back. This has to
// happen before the first frame, so that the game finds the account and its content in place.
void Pilot::Prepare(const std::string& player)
{
    if (!game->Server())
        throw Failure("a prepared player needs the server inside the process, and the settings name a gateway");
    const Json description = player.ends_with(".json") ? ReadPlayer(player) : standin::PreparedPlayer(player);
    game->Sdk().Remember(game->Server()->AddPlayer(description));

    // As the updater would leave it: every file, and the manifest as the record of what has been fetched.
    using enum std::filesystem::copy_options;
    const Files::Path files = dataFolder / "files";
    std::filesystem::copy(Files::ResourceFolder() / "content", files, recursive | overwrite_existing);
    std::filesystem::copy(files / "version", files / "log", overwrite_existing);
}

void Pilot::RememberClock() const
{
    // Rounded up, since a time rounded down would let the next launch start before this one ended:
    // 1000.2 is kept as 1001.
    Files::TryWrite(dataFolder / ClockFile, fmt::format("{}", std::ceil(clock->Unix())));
}

void Pilot::Frames(int count)
{
    for (int i = 0; i < count; ++i) {
        // Tested before each frame, so a quit in the last frame of one call throws only in the
        // next call.
        if (Application::Instance().IsQuitRequested())
            throw Failure("the game has quit");
        clock->Advance(frameTime);
        Application::Instance().RunFrame();
        // Answers to what this frame has asked for arrive before the next frame, unless the wait
        // runs out first.
        HttpClient::Instance().WaitUntilIdle(networkWait);
    }
}

void Pilot::Seconds(double seconds)
{
    // Rounded to the nearest frame: 0.5 s at 45 frames a second is 22.5 and runs 23, while less
    // than half a frame runs none.
    Frames(static_cast<int>(std::lround(seconds / frameTime)));
}

void Pilot::Skip(double seconds)
{
    Application::Instance().SetPaused(true);
    clock->Advance(seconds);
    // Kept before the game goes on, so that a process which dies afterwards does not take the jump
    // back.
    RememberClock();
    Application::Instance().SetPaused(false);
    Frames();
}

void Pilot::Until(const std::function<bool()>& condition, std::string_view what, double seconds)
{
    // A condition that already holds costs no frame. The limit is in the game's time: 120 s are
    // about 5400 frames at the usual rate, however long they really take.
    for (const double end = clock->Steady() + seconds; !condition(); Frames())
        if (clock->Steady() >= end)
            throw Failure(fmt::format("waited {} s for {}; scene {}, popups [{}]", seconds, what,
                                      Scenes::Instance().ActiveName(), fmt::join(Popups(), ", ")));
}

void Pilot::Until(std::string_view target)
{
    // Looked up anew in every frame, because the target may not exist yet when the wait begins.
    const auto isReady = [target] {
        const auto found = Target::Find(target);
        return found && found->IsReady();
    };
    Until(isReady, target);
}

void Pilot::UntilGone(std::string_view target)
{
    const auto isGone = [target] {
        const auto found = Target::Find(target);
        return !found || !found->IsVisible();
    };
    Until(isGone, fmt::format("{} to go", target));
}

void Pilot::UntilScene(std::string_view name)
{
    // Until the switch is over the back key is dead, and a further change of scene is dropped.
    const auto isShown = [name] {
        return Scenes::Instance().ActiveName() == name &&
               MVSceneManager::Instance().GetSceneState() == MVSceneManager::Scene_State::Run;
    };
    Until(isShown, fmt::format("the scene {}", name));
}

Vec2 Pilot::ShownPressPoint(std::string_view target)
{
    // Such as a popup that a test has opened by itself in this frame: a press reaches it only once it has been drawn.
    if (!Interface::Instance().IsSeen(Target::Require(target).GetObject()))
        Frames();
    // Looked up again, because the frame may have moved or replaced it.
    return Target::Require(target).PressPoint();
}

void Pilot::Tap(std::string_view target)
{
    const Vec2 point = ShownPressPoint(target);
    // Both events are posted before the one frame, so no frame runs with the finger down.
    Post(InputEvent::Type::PointerDown, point);
    Post(InputEvent::Type::PointerUp, point);
    Frames();
}

void Pilot::Press(std::string_view target)
{
    PressAt(ShownPressPoint(target));
}

void Pilot::PressAt(Vec2 point)
{
    Post(InputEvent::Type::PointerDown, point);
    Frames();
}

void Pilot::Release()
{
    Post(InputEvent::Type::PointerUp);
    Frames();
}

void Pilot::Drag(std::string_view target, Vec2 distance)
{
    DragFrom(ShownPressPoint(target), distance);
}

void Pilot::DragFrom(Vec2 point, Vec2 distance)
{
    // A drag of 80 units moves by 10 in each of 8 frames. With the press, the rest and the release
    // it takes 18 frames.
    constexpr int Steps = 8;
    PressAt(point);
    for (int step = 1; step <= Steps; ++step) {
        Post(InputEvent::Type::PointerMove, point + distance * (static_cast<float>(step) / Steps));
        Frames();
    }
    // The finger rests before it lifts, so that a list moves as far as it was dragged and does not coast on.
    Frames(Steps);
    Release();
}

void Pilot::Back()
{
    Post(InputEvent::Type::Back);
    Frames();
}

void Pilot::Type(std::string_view text)
{
    if (!Interface::Instance().Focus())
        throw Failure("no text field has the focus");
    Input::Instance().Post({.type = InputEvent::Type::Text, .text = std::string(text)});
    Frames();
}

std::string Pilot::Text(std::string_view target) const
{
    auto text = Target::Require(target).Text();
    if (!text)
        throw Failure(fmt::format("{} has no text", target));
    return *std::move(text);
}

std::vector<std::string> Pilot::Popups() const
{
    std::vector<std::string> classes;
    for (const auto& popup : MonoPopupBehaviour::PopupList())
        classes.emplace_back(popup->Type().name);
    return classes;
}

std::vector<std::string> Pilot::Labels() const
{
    std::vector<std::string> texts;
    // The filter leaves out labels that are disabled, empty or wholly out of sight.
    for (const Label* label : World::FindAllComponents<Label>())
        if (label->IsEnabled() && !label->Text().empty() && Interface::Instance().VisibleArea(label->GetObject()))
            texts.push_back(label->ShownText());
    return texts;
}

void Pilot::Open(std::string_view path)
{
    if (!MonoPopupBehaviour::Create(path))
        throw Failure(fmt::format("cannot open the template {}", path));
    Frames();
}

void Pilot::Shot(const std::filesystem::path& file) const
{
    // A bare file name has no parent, and there is no folder to make.
    if (file.has_parent_path())
        Files::MakeFolder(file.parent_path());
    Files::Write(file, Graphics::Instance().Capture(shotWidth, shotHeight).EncodePng());
}

} // namespace pilot
