#pragma once

#include "foundation/tables/ItemTables.h"
#include "gamestate/dungeon/DungeonData.h"

// A floor of the tomb as its screens show it. Each record is a snapshot, owned by the screen that asked the
// DungeonController for it.

// A floor in the list of floors.
struct TombMapUIData {
    TombMapUIData() = default;
    TombMapUIData(const MV::Table::TombInfoTableInfo& floor, const TombData& progress,
                  const MV::Table::ItemTableInfo& reward)
        : tombID(floor.idNum), tombNum(floor.floorNum), tombName(floor.dungeonName), tombTicket(floor.iTicket),
          isOpen(progress.IsOpen()), isClear(progress.IsClear()), rewardSpriteName(reward.strResName),
          rewardCount(floor.iRewItemAmt), difficulty(static_cast<TombDifficulty>(floor.stageNum))
    {}

    int tombID = 0;
    int tombNum = 0;      // the floor's number
    std::string tombName; // text key
    int tombTicket = 0;
    bool isOpen = false;
    bool isClear = false;
    std::string rewardSpriteName;
    int rewardCount = 0;
    TombDifficulty difficulty = TOMB_DIFFICULTY_EASY;
};

// The result of a run on a floor.
struct TombResultUIData {
    TombResultUIData() = default;
    TombResultUIData(const MV::Table::TombInfoTableInfo& floor, const MV::Table::ItemTableInfo& reward)
        : DungeonName(floor.dungeonName), RewardSpriteName(reward.strResName), RewardCnt(floor.iRewItemAmt),
          TicketCnt(floor.iTicket), RewardGold(floor.iClrRwGold)
    {}

    std::string DungeonName; // text key
    std::string RewardSpriteName;
    int RewardCnt = 0;
    int TicketCnt = 0;
    int RewardGold = 0;
};
