#pragma once

// A player who does, at random, whatever the client's own rules allow. He works the controllers directly, in the real
// town, so that its timers and its sub-quest heroes act beside him.

#include "tools/pilot/Pilot.h"

#include <algorithm>
#include <iterator>
#include <random>

class RandomPlayer {
public:
    RandomPlayer(pilot::Pilot& pilot, unsigned seed) : pilot(pilot), random(seed) {}

    // Tries one kind of thing and waits until it is over; false if the rules allowed nothing of that kind.
    bool Act();
    // Runs frames until no command is under way. Throws if one was refused.
    void Settle();

private:
    int Below(int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); }
    // Any of those that the test lets through.
    template <class Items, class Test>
    std::optional<typename Items::value_type> Any(const Items& items, Test allowed)
    {
        std::vector<typename Items::value_type> choices;
        std::ranges::copy_if(items, std::back_inserter(choices), allowed);
        if (choices.empty())
            return std::nullopt;
        return choices[static_cast<std::size_t>(Below(static_cast<int>(choices.size())))];
    }
    void GoTo(const std::string& scene);

    bool RideStage();
    bool RideTomb();
    bool LevelHero();
    bool RaiseAbility();
    bool Craft();
    bool Sell();
    bool EnlargeInventory();
    bool Buy();
    bool OpenFreeBox();
    bool OpenGiftBox();
    bool ChangeArtifactSlot();
    bool LevelArtifact();
    bool HandInMainQuest();
    bool WorkOnSubQuest();
    bool CollectMail();

    pilot::Pilot& pilot;
    std::mt19937 random;
};
