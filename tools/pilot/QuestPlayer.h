#pragma once

// Plays the main quests by pointer alone, as a person does who follows the shortcuts of their rows: rides, crafts,
// raises abilities and heroes, equips an artifact. It reads the game's state to decide what to tap, and buys nothing
// but what a quest asks for. It keeps nothing of its own, so one can be made anew after every launch.

#include "gamestate/merchant/CharLevelUpType.h"
#include "tools/pilot/Pilot.h"

#include <map>

struct QuestUIData;

namespace pilot {

// What the quests have cost so far.
struct Journal {
    // By the id of the stage or tomb floor.
    std::map<int, int> runs;
    int runsLost = 0;
    int runsForGold = 0;
    int crafts = 0;
    double secondsRidden = 0;
    double secondsWaitedForEnergy = 0;
};

class QuestPlayer {
public:
    QuestPlayer(Pilot& pilot, Journal& journal) : pilot(pilot), journal(journal) {}

    // Meets the current main quest and hands it in, from wherever the game is, and ends in the town.
    void FinishQuest();

private:
    void OpenQuest();
    // One run, craft or level towards the requirement in that row of the open quest.
    void WorkOn(const QuestUIData& requirement, int row);

    // Each of these starts on the screen that a shortcut has opened.
    void Craft(int itemId);
    void RideForItem(int itemId);
    void RaiseAbility(CharLevelUpType ability);
    void RaiseHero();
    void EquipArtifact();
    void RideStage(int stageId);
    void RideTombFloor(int difficulty);

    void RideFurthestStage();
    void RideForGold();
    void Ride();
    // Waits until it can be tapped.
    void Tap(std::string_view target);

    Pilot& pilot;
    Journal& journal;
};

} // namespace pilot
