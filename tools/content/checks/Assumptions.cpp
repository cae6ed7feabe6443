#include "tools/content/checks/TableCheck.h"

#include <algorithm>

namespace content {

namespace {

using namespace MV::Table;

constexpr int Gold = 101;
constexpr int FirstStage = 20001;
constexpr int FirstArtifact = 30001;
// The tomb's three doors.
constexpr int EasyTomb = 101;
constexpr int HardTomb = 103;

void CheckStages(const TableCheck& check)
{
    int id = FirstStage;
    bool tombOpen = false;
    for (const StageInfoTableInfo& stage : check.Rows<StageInfoTableInfo>()) {
        check.Require(stage.idNum == id++, stage, "stage ids must count up from {}", FirstStage);
        check.Require(!tombOpen || stage.iTombModeOn == 1, stage, "iTombModeOn must stay 1 once the tomb has opened");
        tombOpen = tombOpen || stage.iTombModeOn == 1;
    }
}

void CheckArtifacts(const TableCheck& check)
{
    int index = 0;
    for (const ArtifactTableInfo& artifact : check.Rows<ArtifactTableInfo>()) {
        check.Require(artifact.IDNum == FirstArtifact + index && artifact.iFuction == index + 1, artifact,
                      "this row must be artifact {} with function {}", FirstArtifact + index, index + 1);
        ++index;
    }
}

// The map lists a difficulty's floors in the table's order and finds the player's row of ten by the floor's number; a
// clear opens the row after. So each difficulty, one after the other, counts its floors up from 1.
void CheckTomb(const TableCheck& check)
{
    const std::vector<TombInfoTableInfo>& floors = check.Rows<TombInfoTableInfo>();
    int previous = 0;
    // Wide enough to count on from any cell.
    std::int64_t difficulty = EasyTomb - 1;
    std::int64_t floorNum = 0;
    for (const TombInfoTableInfo& floor : floors) {
        check.Require(floor.idNum > previous, floor, "tomb ids must ascend");
        previous = floor.idNum;

        const bool isNextFloor = floor.stageNum == difficulty && floor.floorNum == floorNum + 1;
        const bool isNextDifficulty =
            floor.stageNum == difficulty + 1 && floor.stageNum <= HardTomb && floor.floorNum == 1;
        const std::string orNext =
            difficulty < HardTomb ? fmt::format(" or floor 1 of difficulty {}", difficulty + 1) : "";
        if (&floor == &floors.front())
            check.Require(isNextDifficulty, floor, "the tomb must begin with floor 1 of difficulty {}", EasyTomb);
        else
            check.Require(isNextFloor || isNextDifficulty, floor, "this row must be floor {} of difficulty {}{}",
                          floorNum + 1, difficulty, orNext);
        difficulty = floor.stageNum;
        floorNum = floor.floorNum;

        // A monster's leg takes its length divided by its speed times the rate and 1.
        check.Require(floor.fMonsterSPDRate > -1, floor, "fMonsterSPDRate must be above -1, or monsters cannot move");
        check.Require(floor.iMonsterDmg >= 0, floor, "iMonsterDmg must not be below 0");
        check.Require(floor.fBossSPD >= 0, floor, "fBossSPD must not be below 0");
    }
    if (!floors.empty())
        check.Require(difficulty == HardTomb, floors.back(),
                      "each of the tomb's doors needs floors, up to difficulty {}", HardTomb);
}

void CheckMainQuests(const TableCheck& check)
{
    int order = 1;
    for (const MainQuestTableInfo& quest : check.Rows<MainQuestTableInfo>()) {
        check.Require(quest.iOrder == order++, quest, "iOrder must count up from 1");
        for (const int id : quest.questReward)
            if (const RewardTableInfo* reward = check.Table<RewardTableInfo>().GetInfo(id))
                check.Require(std::ranges::count_if(reward->arrayItemInfo, &ItemPossInfo::poss) == 1, *reward,
                              "a main quest's reward must have one entry, or game and server may draw differently");
    }
}

void CheckInventory(const TableCheck& check)
{
    for (const InventoryTableInfo& level : check.Rows<InventoryTableInfo>()) {
        const bool isLast = &level == &check.Rows<InventoryTableInfo>().back();
        const bool goldAlone =
            level.items[0].idNum == Gold && std::ranges::count_if(level.items, &ItemInfo::idNum) == 1;
        check.Require(isLast || goldAlone, level, "an upgrade must cost gold alone");
    }
}

} // namespace

void CheckAssumptions(const TableCheck& check)
{
    CheckStages(check);
    CheckArtifacts(check);
    CheckTomb(check);
    CheckMainQuests(check);
    CheckInventory(check);
}

} // namespace content
