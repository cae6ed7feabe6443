/*
 * Runs the main quest line. The player's `mainQuest.order` selects the current row, IsMet judges
 * its requirements against the player's state, and ClearMainQuest grants the reward, takes the
 * requested items and moves on to the next row. The counters in `mainQuest` cover only the time
 * since the current quest began, which is why they are wiped at each hand-in. DrawRewards turns
 * reward ids into goods, both to show a reward and to grant it.
 */
#include "standin/server/rules/MainQuestRules.h"

#include "standin/server/rules/Holdings.h"
#include "standin/server/rules/StageRules.h"

#include <algorithm>

namespace standin {

using enum NetErrorCode;

namespace {

// Of every stage when none is named.
int ClearsSinceQuestBegan(const Player& player, std::optional<int> stageId)
{
    int total = 0;
    for (const auto& [id, clears] : player.mainQuest.stageClears) {
        if (!stageId || id == stageId)
            total += clears;
    }
    return total;
}

int BestHeroLevel(const Player& player)
{
    int best = 1;
    for (const auto& [id, progress] : player.stages)
        best = std::max(best, progress.heroLevel);
    return best;
}

} // namespace

ClearMainQuestResData ClearMainQuest(Turn& turn, const ClearMainQuestReqData& request)
{
    const auto& quest = Row(turn.tables.mainQuests, request.mainQuestId);
    // Compares addresses of rows in the same table. When the line is finished the current quest is
    // null, so every request is refused here.
    Require(&quest == CurrentMainQuest(turn), NOT_ENOUGH_CONDITION, "that is not the current quest");
    for (const auto& requirement : quest.questRequest)
        Require(IsMet(turn, requirement), NOT_ENOUGH_CONDITION, "a requirement is not met");

    ClearMainQuestResData answer;
    answer.mainQuestId = quest.IDNum;
    for (const Goods& reward : DrawRewards(turn, quest.questReward)) {
        Grant(turn, reward);
        // The answer has room for one reward and names the first; further ones are granted without
        // being named.
        if (!answer.mainQuestRewardDataGroup)
            answer.mainQuestRewardDataGroup = MainQuestReward{reward.id, reward.count};
    }
    for (const auto& requirement : quest.questRequest) {
        // Only requested items are used up. ItemIsInInvenCheck merely looks, and its item stays
        // with the player.
        if (requirement.questType == QuestType::RequestItem)
            Pay(turn, {requirement.requestID, requirement.requestValue});
    }
    // Clears the counters for the next quest. This also sets the order back to 1, so the order
    // must be written afterwards.
    turn.player.mainQuest = {};
    turn.player.mainQuest.order = quest.iOrder + 1;
    return answer;
}

GetMainQuestResData GetMainQuest(Turn& turn, const GetMainQuestReqData&)
{
    GetMainQuestResData answer;
    const auto* quest = CurrentMainQuest(turn);
    // With the line finished, the client is shown the table's last quest as cleared. This needs a
    // table that is not empty.
    if (!quest) {
        answer.mainQuestData = {.quest_id = turn.tables.mainQuests.ToList().back().IDNum, .cleared = 1};
        return answer;
    }
    answer.mainQuestData.quest_id = quest->IDNum;
    // A main quest's reward rows have one entry each, so this draw and the one at the hand-in agree.
    for (const Goods& reward : DrawRewards(turn, quest->questReward)) {
        answer.mainQuestRewardDataGroup.push_back(
            {.uid = reward.id, .mainQuest_id = quest->IDNum, .reward_type = reward.id, .reward_count = reward.count});
    }
    return answer;
}

const MV::Table::MainQuestTableInfo* CurrentMainQuest(const Turn& turn)
{
    const auto& quests = turn.tables.mainQuests.ToList();
    // The order must match exactly, so the rows' orders have to run on without a gap: a missing
    // number would look like the end of the line.
    const auto current = std::ranges::find(quests, turn.player.mainQuest.order, &MV::Table::MainQuestTableInfo::iOrder);
    return current == quests.end() ? nullptr : &*current;
}

bool IsMet(const Turn& turn, const MV::Table::MainQuestInfo& requirement)
{
    const Player& player = turn.player;
    // The kinds that need no subject carry their target in the subject's column.
    const int subject = requirement.requestID;
    const int target = requirement.requestValue;
    switch (requirement.questType) {
    case QuestType::None: return true;
    // Counts only clears made during this quest, while StageClearedFirst below accepts a clear
    // from any earlier time.
    case QuestType::StageClear: return ClearsSinceQuestBegan(player, subject) >= target;
    case QuestType::StageClearedFirst: return ProgressOn(player, subject).clears > 0;
    case QuestType::RequestItem: return Held(player, subject) >= target;
    case QuestType::LevelUpWorker: return ProgressOn(player, subject).heroLevel >= target;
    // An ability that can rise no further must not hold up the line.
    case QuestType::UpPlayerHPLv:
        return player.mainQuest.hpLevelUps >= target || Row(turn.tables.merchantLevels, player.hpLevel).hpLvUpAmt == 0;
    case QuestType::UpPlayerSPDLv:
        return player.mainQuest.speedLevelUps >= target ||
               Row(turn.tables.merchantLevels, player.speedLevel).spdLvUpAmt == 0;
    // The number of clears stands in requestID here: a row with requestID 5 asks for five clears,
    // on whichever stages.
    case QuestType::AnyStageClear: return ClearsSinceQuestBegan(player, std::nullopt) >= subject;
    case QuestType::LevelUpAnyWorker: return BestHeroLevel(player) >= subject;
    case QuestType::PlayerHPLv: return player.hpLevel >= subject;
    case QuestType::PlayerSPDLv: return player.speedLevel >= subject;
    case QuestType::ItemIsInInvenCheck: return Held(player, subject) > 0;
    // Looks at the first slot of each set, index 0 for the stages and index 3 for the tomb. An
    // artifact in another slot does not count.
    case QuestType::ArtifactEquipCheck: return player.equipped[0] != 0 || player.equipped[Player::SlotsInASet] != 0;
    case QuestType::TombStageClearedFirst: return player.tomb.bestFloorNumber >= target;
    }
    // Reached by a quest type that has no case above; such a requirement is never met, and its
    // quest cannot be handed in.
    return false;
}

std::vector<Goods> DrawRewards(Turn& turn, std::span<const int> rewardIds)
{
    std::vector<Goods> drawn;
    for (const int id : rewardIds) {
        // A zero ends the list and is not skipped: ids 7, 0, 9 draw from row 7 alone.
        if (id == 0)
            break;
        const auto& entries = Row(turn.tables.rewards, id).arrayItemInfo;
        const auto* entry = turn.dice.Pick(entries, [](const auto& candidate) { return candidate.poss; });
        // A draw can come up empty, by no entry or by one with id 0, so the result may be shorter
        // than the list of ids.
        if (entry && entry->idNum != 0)
            drawn.push_back({entry->idNum, entry->count});
    }
    return drawn;
}

} // namespace standin
