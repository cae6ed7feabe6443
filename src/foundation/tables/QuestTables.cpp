#include "foundation/tables/QuestTables.h"

#include "engine/core/Capped.h"
#include "foundation/bases/ChanceValue.h"

#include <algorithm>

namespace MV::Table {

const MainQuestTableInfo* MainQuestTableLoader::Select(int num) const
{
    return First([&](const auto& row) { return row.iOrder == num; });
}

const ItemPossInfo* RewardTableLoader::FindRewardTable(int idNum) const
{
    const RewardTableInfo* row = GetInfo(idNum);
    if (!row)
        return nullptr;
    std::vector<int> weights(row->arrayItemInfo.size());
    std::ranges::transform(row->arrayItemInfo, weights.begin(), &ItemPossInfo::poss);
    return &row->arrayItemInfo[ChanceValue::Value(weights)];
}

const SubQuestGroupInfo* SubQuestGroupTableLoader::Select(int stageNum) const
{
    const RowList candidates = SelectList(stageNum);
    if (candidates.empty())
        return nullptr;
    std::vector<int> weights(candidates.size());
    std::ranges::transform(candidates, weights.begin(), &SubQuestGroupInfo::IDNum);
    return candidates[ChanceValue::Value(weights)];
}

SubQuestGroupTableLoader::RowList SubQuestGroupTableLoader::SelectList(int stageNum) const
{
    return Where([&](const auto& row) { return row.iMinStageLevel <= stageNum && stageNum <= row.iMaxStageLevel; });
}

int SubQuestSlotTableLoader::GetSlotNum(int stageNum) const
{
    constexpr int AllSlots = 4;
    const SubQuestSlotTableInfo* firstClosed = First([&](const auto& row) { return row.stageNum > stageNum; });
    return firstClosed ? CappedDifference(firstClosed->slotNum, 1) : AllSlots;
}

} // namespace MV::Table
