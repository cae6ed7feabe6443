#pragma once

#include "standin/server/rules/Turn.h"

namespace standin {

// How far along a prepared player is, as the files in tests/players/ say it. It speaks of progress and not of table
// ids where it can, so that it outlasts changes to the tables. A level beyond the highest means the highest.
struct PlayerDescription {
    std::string nickname;
    int clearedDungeons = 0; // all their stages
    int clearedStages = 0;   // so many more after those
    int heroLevel = 1;       // of each cleared stage
    int abilityLevel = 1;    // of all four
    int inventoryLevel = 1;
    int materials = 0;     // so many of each
    int goods = 0;         // so many of each item that is neither a material nor a currency
    ById<int> holdings;    // exact counts, set last
    int artifactLevel = 0; // above 0, the player has every artifact
    int artifactPieces = 1;
    int openSlots = 0;
    std::vector<int> equipped; // artifact ids by slot: the stage set, then the tomb set
    int hardestTomb = TombProgress::Easiest;
    int mainQuestOrder = 0;  // 0 for the first quest that waits for a stage still to be cleared
    std::vector<Goods> mail; // beside the welcome gifts
    bool dailyRewardDue = false;

    FIELDS(nickname, clearedDungeons, clearedStages, heroLevel, abilityLevel, inventoryLevel, materials, goods,
           holdings, artifactLevel, artifactPieces, openSlots, equipped, hardestTomb, mainQuestOrder, mail,
           dailyRewardDue)

    // Advances a new player. Throws Refusal for an id that the tables lack.
    void ApplyTo(Turn& turn) const;
};

} // namespace standin
