#pragma once

// Plays the real game with no window, on a stepped clock, through real pointer events and real HTTPS. Between frames it
// waits for the requests in flight, so one seed gives one run. `trundle-pilot` and the tests each own one; whatever it
// cannot do throws a Failure.

#include "app/Game.h"
#include "tools/pilot/Target.h"

#include <chrono>
#include <functional>

namespace pilot {

struct Options : GameOptions {
    std::uint64_t seed = 1;
    // A prepared player of tests/players, by name or file, for a data folder that has no account yet.
    std::string player;
    // What the server inside the process publishes as content, when not the game's own.
    std::filesystem::path publishedContent;
};

class Pilot {
public:
    static constexpr double Patience = 120;

    // Runs the first frame, which loads the scene. The data folder must be named.
    explicit Pilot(const Options& options);
    ~Pilot();

    Game& GetGame() { return *game; }
    // A frame is 1/45 s unless this says otherwise.
    void SetFrameRate(double framesPerSecond) { frameTime = 1 / framesPerSecond; }
    // How long a frame waits for the network; make it short when a server is to hold an answer back.
    void SetNetworkWait(std::chrono::milliseconds limit) { networkWait = limit; }

    void Frames(int count = 1);
    void Seconds(double seconds);
    // Jumps the clocks, as if the game had been in the background.
    void Skip(double seconds);
    // `what` names the condition in the Failure.
    void Until(const std::function<bool()>& condition, std::string_view what, double seconds = Patience);
    void Until(std::string_view target);
    void UntilGone(std::string_view target);
    void UntilScene(std::string_view name);

    // Each takes one frame, a drag several.
    void Tap(std::string_view target);
    void Press(std::string_view target);
    void PressAt(Vec2 point);
    void Release();
    void Drag(std::string_view target, Vec2 distance);
    void DragFrom(Vec2 point, Vec2 distance);
    void Back();
    void Type(std::string_view text);

    Json Get(std::string_view target) const { return Target::Require(target).Describe(); }
    std::string Text(std::string_view target) const;
    // The open popups' classes, bottom first.
    std::vector<std::string> Popups() const;
    std::vector<std::string> Labels() const;

    void Open(std::string_view path);
    void Shot(const std::filesystem::path& file) const;

private:
    void Prepare(const std::string& player);
    Vec2 ShownPressPoint(std::string_view target);
    void RememberClock() const;

    std::filesystem::path dataFolder;
    std::shared_ptr<SteppedClock> clock;
    std::unique_ptr<Game> game;
    double frameTime = 1.0 / 45;
    std::chrono::milliseconds networkWait = std::chrono::seconds(30);
    int shotWidth = 1280;
    int shotHeight = 720;
};

} // namespace pilot
