#include "tools/content/checks/TableCheck.h"

#include <algorithm>

namespace content {

namespace {

using namespace MV::Table;

constexpr int Gold = 101;
constexpr int FirstStage = 20001;
constexpr int FirstArtifact = 30001;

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

void CheckTomb(const TableCheck& check)
{
    int previous = 0;
    for (const TombInfoTableInfo& floor : check.Rows<TombInfoTableInfo>()) {
        check.Require(floor.idNum > previous, floor, "tomb ids must ascend");
        previous = floor.idNum;
    }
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
