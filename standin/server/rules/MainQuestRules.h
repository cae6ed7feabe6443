#pragma once

#include "serverlink/packets/QuestPackets.h"
#include "standin/server/rules/Turn.h"

#include <span>

// The main quest line: the table's rows, one at a time, in their order.
namespace standin {

ClearMainQuestResData ClearMainQuest(Turn& turn, const ClearMainQuestReqData& request);
GetMainQuestResData GetMainQuest(Turn& turn, const GetMainQuestReqData& request);

// Null when the line is finished.
const MV::Table::MainQuestTableInfo* CurrentMainQuest(const Turn& turn);
bool IsMet(const Turn& turn, const MV::Table::MainQuestInfo& requirement);

// One draw from each of these rows of the reward table.
std::vector<Goods> DrawRewards(Turn& turn, std::span<const int> rewardIds);

} // namespace standin
