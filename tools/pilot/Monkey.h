#pragma once

// Taps, drags, types and presses back at random and without waiting for anything. It prefers what can be hit, and of
// that what it has seldom hit, and now and then it sets out from the town for a run. One seed gives one run, and
// TRUNDLE_VERBOSE logs its deeds. A test owns it, for as many launches of the game as it likes.

#include "engine/platform/Input.h"
#include "engine/ui/PointerTarget.h"
#include "tools/pilot/Pilot.h"

#include <map>
#include <optional>
#include <random>
#include <span>

namespace pilot {

class Monkey {
public:
    explicit Monkey(unsigned seed) : random(seed) {}

    // Plays so many frames and lifts its finger. It stops early when it has quit the game, and throws a Failure when it
    // has been kept on one screen for longer than any run takes.
    void Play(Pilot& pilot, int frames);

    int FramesPlayed() const { return framesPlayed; }
    // How many different things it has had within reach.
    std::size_t Reach() const { return hits.size(); }
    // The scenes and popups that it has been in, with the frames that it spent there. A run in the tomb counts apart.
    const std::map<std::string, int>& Places() const { return places; }
    // Its longest stay on one screen, a scene with the same popups open, and that screen.
    std::pair<int, std::string> LongestStay() const { return longestStay; }

private:
    // Chance alone seldom finds all the taps in a row that reach a run. For a while it takes the next of them that it
    // can hit, and does not go back.
    struct Errand {
        std::span<const std::string_view> steps;
        int until = 0;
    };

    void Act();
    bool IsOnErrand();
    void Tap();
    void Drag();
    void Ride();
    void Type();
    void Back();

    Vec2 Aim();
    // Where to tap for the furthest step of the errand that can be hit.
    std::optional<Vec2> FurthestStep(const std::vector<PointerTarget*>& targets);
    Vec2 Anywhere();
    void Post(InputEvent::Type type, Vec2 point = Vec2(0));
    void Wait(int frames);
    void Visit();
    void Note(std::string_view deed) const;
    // From 0 to count - 1, the same with every standard library.
    int Draw(int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); }
    bool OneIn(int count) { return Draw(count) == 0; }

    std::mt19937 random;
    // Only during Play.
    Pilot* pilot = nullptr;
    int framesPlayed = 0;
    // By the names of the object and its parent.
    std::map<std::string, int> hits;
    std::map<std::string, int> places;
    std::string screen;
    int screenSince = 0;
    std::pair<int, std::string> longestStay;
    std::optional<Errand> errand;
};

} // namespace pilot
