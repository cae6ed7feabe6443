#include "gamestate/quests/MainQuestData.h"

#include "foundation/resources/DataFault.h"
#include "foundation/tables/ArtifactTables.h"
#include "foundation/tables/ItemTables.h"
#include "foundation/tables/StageTables.h"
#include "gamestate/common/Lookup.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

using namespace MV::Table;

namespace {

// Weights that a draw can add up: none below 0, and their sum within an int.
bool AreDrawable(const RewardTableInfo& row)
{
    std::int64_t sum = 0;
    for (const ItemPossInfo& entry : row.arrayItemInfo) {
        if (entry.poss < 0)
            return false;
        sum += entry.poss;
    }
    return sum <= std::numeric_limits<int>::max();
}

// Whether the table of the reward's kind has its row; a reward of no kind pays nothing, by rule.
bool IsKnown(const RewardData& reward)
{
    const int id = reward.IDNum();
    switch (reward.Type()) {
    case RewardData::RewardType::Item: return RowOf<ItemTableLoader>(id).IDNum == id;
    case RewardData::RewardType::StageKey: return RowOf<StageInfoTableLoader>(id).idNum == id;
    case RewardData::RewardType::Artifact: return RowOf<ArtifactTableLoader>(id).IDNum == id;
    case RewardData::RewardType::None: break;
    }
    return true;
}

} // namespace

MainQuestData::MainQuestData(const MainQuestTableInfo& row) : idNum(row.IDNum), heroNum(row.iHeroNum)
{
    for (const MainQuestInfo& request : row.questRequest) {
        if (request.questType == QuestType::None)
            continue;
        std::unique_ptr<QuestData> requirement = QuestFactory::Create(request);
        if (!requirement) {
            // It stands as a request that nothing meets, so that the quest cannot be handed in without it.
            DataFault::Report(MainQuestTableInfo::File,
                              fmt::format("quest {} asks for a request of kind {}, which there is not", row.IDNum,
                                          static_cast<int>(request.questType)));
            requirement = QuestFactory::Create(MainQuestInfo{QuestType::None, request.requestID, request.requestValue});
        }
        requestList.push_back(std::move(requirement));
    }
    for (const int rewardId : row.questReward) {
        if (rewardId == 0)
            break;
        const RewardTableInfo* reward = RewardTableLoader::Instance().GetInfo(rewardId);
        if (!reward)
            continue;
        if (!AreDrawable(*reward)) {
            DataFault::Report(RewardTableInfo::File,
                              fmt::format("the weights of reward {} are below 0 or add up past an int", rewardId));
            continue;
        }
        const ItemPossInfo* drawn = RewardTableLoader::Instance().FindRewardTable(rewardId);
        if (RewardData paid(drawn->idNum, drawn->count); IsKnown(paid))
            rewardList.push_back(paid);
    }
}

bool MainQuestData::IsAllClear() const
{
    return std::ranges::all_of(requestList, &QuestData::IsClear);
}
