#pragma once

#include "serverlink/packets/QuestPackets.h"
#include "standin/server/rules/Turn.h"

// Sub quests: drawn into the open slots, handed in step by step, and replaced once completed or given up.
namespace standin {

GetSubQuestDataResData GetSubQuest(Turn& turn, const GetSubQuestDataReqData& request);
ClearSubQuestResData ClearSubQuest(Turn& turn, const ClearSubQuestReqData& request);
CancelSubQuestResData CancelSubQuest(Turn& turn, const CancelSubQuestReqData& request);

SubQuestNetData SubQuestRecord(const SubQuest& quest);
void AppendStepRecords(const SubQuest& quest, std::vector<SubQuestMemberNetData>& members,
                       std::vector<SubQuestRewardNetData>& rewards);

} // namespace standin
