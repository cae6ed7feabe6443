#pragma once

#include "foundation/tables/QuestTables.h"
#include "gamestate/quests/QuestData.h"
#include "gamestate/quests/RewardData.h"

// The current main quest, which the QuestManager makes when the quest begins. Making it starts its counters and draws
// its rewards, so the rewards that the popups show are the ones that the hand-in grants.
class MainQuestData {
public:
    explicit MainQuestData(const MV::Table::MainQuestTableInfo& row);

    int QuestID() const { return idNum; }
    int HeroID() const { return heroNum; }
    const std::vector<std::unique_ptr<QuestData>>& RequestDataList() const { return requestList; }
    const std::vector<RewardData>& RewardDataList() const { return rewardList; }
    bool IsAllClear() const;

private:
    int idNum;
    int heroNum;
    std::vector<std::unique_ptr<QuestData>> requestList;
    std::vector<RewardData> rewardList;
};
