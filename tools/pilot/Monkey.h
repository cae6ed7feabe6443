#pragma once

// Taps, drags, types and presses back at random and without waiting for anything. It prefers what can be hit, and of
// that what it has seldom hit. One seed gives one run, and TRUNDLE_VERBOSE logs its deeds. A test owns it,
// for as many launches of the game as it likes.

#include "engine/platform/Input.h"
#include "tools/pilot/Pilot.h"

#include <map>
#include <random>

namespace pilot {

class Monkey {
public:
    explicit Monkey(unsigned seed) : random(seed) {}

    // Plays so many frames and lifts its finger. It stops early when it has quit the game.
    void Play(Pilot& pilot, int frames);

    int FramesPlayed() const { return framesPlayed; }
    // How many different things it has had within reach.
    std::size_t Reach() const { return hits.size(); }

private:
    void Act();
    void Tap();
    void Drag();
    void Ride();
    void Type();
    void Back();

    Vec2 Aim();
    Vec2 Anywhere();
    void Post(InputEvent::Type type, Vec2 point = Vec2(0));
    void Wait(int frames);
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
};

} // namespace pilot
