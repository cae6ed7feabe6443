#include "gamestate/quests/MainQuestData.h"

#include <algorithm>

using namespace MV::Table;

MainQuestData::MainQuestData(const MainQuestTableInfo& row) : idNum(row.IDNum), heroNum(row.iHeroNum)
{
    for (const MainQuestInfo& request : row.questRequest) {
        if (request.questType == QuestType::None)
            continue;
        if (std::unique_ptr<QuestData> requirement = QuestFactory::Create(request))
            requestList.push_back(std::move(requirement));
    }
    for (const int rewardId : row.questReward) {
        if (rewardId == 0)
            break;
        if (const ItemPossInfo* drawn = RewardTableLoader::Instance().FindRewardTable(rewardId))
            rewardList.emplace_back(drawn->idNum, drawn->count);
    }
}

bool MainQuestData::IsAllClear() const
{
    return std::ranges::all_of(requestList, &QuestData::IsClear);
}
