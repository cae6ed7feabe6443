/*
 * Holds the quest state and the counters behind it. Events raise counters, a baseline under the
 * same key marks where a quest began, and the difference is its progress. At login
 * SetAchievementData has to run before the main quest is made, because it clears the baselines and
 * the quest then adds those still lacking. Sub quests lie by value in a vector, so adding or
 * removing one can invalidate pointers and spans handed out before.
 */
#include "gamestate/quests/QuestManager.h"

#include "foundation/config/UtilManager.h"
#include "gamestate/common/Lookup.h"

using namespace MV::Table;

void QuestManager::Initialize()
{
    achievementTable.clear();
    baselines.clear();
    mainQuest.reset();
    subQuestList.clear();
    isFirstDialogue = false;
    // Last, so that the listeners find the emptied state.
    onChange();
}

void QuestManager::Notify(AchievementType acType, int id)
{
    switch (acType) {
    case AchievementType::StageClear:
        // An event raises a counter for each type that goes with it: clearing stage 12 raises
        // StageClear and StageClearedFirst under 12, and AnyStageClear under 0. A new kind that
        // counts needs its own line here, or its progress stays at 0.
        IncreaseValue(QuestType::StageClear, id, 1);
        IncreaseValue(QuestType::StageClearedFirst, id, 1);
        IncreaseValue(QuestType::AnyStageClear, 0, 1);
        break;
    case AchievementType::GetItem: IncreaseValue(QuestType::RequestItem, id, 1); break;
    case AchievementType::LevelUpWorker:
        IncreaseValue(QuestType::LevelUpWorker, id, 1);
        IncreaseValue(QuestType::LevelUpAnyWorker, 0, 1);
        break;
    case AchievementType::LevelUpHP:
        IncreaseValue(QuestType::PlayerHPLv, 0, 1);
        IncreaseValue(QuestType::UpPlayerHPLv, 0, 1);
        break;
    case AchievementType::LevelUpSpeed:
        IncreaseValue(QuestType::PlayerSPDLv, 0, 1);
        IncreaseValue(QuestType::UpPlayerSPDLv, 0, 1);
        break;
    case AchievementType::TombStageClear: IncreaseValue(QuestType::TombStageClearedFirst, id, 1); break;
    case AchievementType::None: break;
    }
    onChange();
}

int QuestManager::GetValue(QuestType type, int id) const
{
    // A lookup with find adds no entry for a counter that is merely read.
    const auto counter = achievementTable.find({type, id});
    return counter != achievementTable.end() ? counter->second : 0;
}

int QuestManager::GetCloneValue(QuestType type, int id) const
{
    const auto baseline = baselines.find({type, id});
    return baseline != baselines.end() ? baseline->second : 0;
}

void QuestManager::SetAchievementData(std::span<const stageCountNetData> datas)
{
    achievementTable.clear();
    baselines.clear();
    int clearsInQuest = 0;
    for (const stageCountNetData& stage : datas) {
        SetValue(QuestType::StageClear, stage.stage_id, stage.stage_clear_count);
        SetValue(QuestType::StageClearedFirst, stage.stage_id, stage.stage_clear_count);
        IncreaseValue(QuestType::AnyStageClear, 0, stage.stage_clear_count);
        // Example: stage 3 has 10 clears, 2 of them in this quest, and stage 5 has 4 and 1. The
        // baselines become 8 and 3. A stage with none in this quest gets no baseline here; a
        // requirement that needs one makes it with progress 0.
        if (stage.quest_stage_clear_count > 0) {
            ClonePair(QuestType::StageClear, stage.stage_id, stage.quest_stage_clear_count);
            clearsInQuest = CappedSum(clearsInQuest, stage.quest_stage_clear_count);
        }
    }
    // This has to wait for the end of the loop, as the baseline is taken from the full total: in
    // the example 14 clears less 3 gives 11.
    if (clearsInQuest > 0)
        ClonePair(QuestType::AnyStageClear, 0, clearsInQuest);
}

void QuestManager::SetMainQuestID(int idNum)
{
    // Without this an id that has no row would leave the old quest current. Pointers from
    // MainQuest() end here.
    mainQuest.reset();
    if (const MainQuestTableInfo* row = MainQuestTableLoader::Instance().GetInfo(idNum))
        mainQuest.emplace(*row);
}

void QuestManager::SetMainQuest(int idNum)
{
    SetMainQuestID(idNum);
    onChange();
}

void QuestManager::SetMainQuestData(const MainQuestNetData& data)
{
    // A current quest that the server marks as cleared means that the line is finished, so it
    // becomes id 0.
    SetMainQuest(data.cleared == 1 ? 0 : data.quest_id);
}

bool QuestManager::IsFirstMainQuest()
{
    const MainQuestTableInfo* row = MainQuestTableLoader::Instance().GetInfo(MainQuestID());
    // The flag is set only when the answer is true, so asking too early does not use up the cue.
    // Initialize resets it.
    if (isFirstDialogue || !mainQuest || !row || row->iOrder != 1)
        return false;
    isFirstDialogue = true;
    return true;
}

SubQuestData* QuestManager::GetSubQuest(int uid)
{
    return FindBy(subQuestList, uid, &SubQuestData::UID);
}

void QuestManager::SetSubQuestData(std::span<const SubQuestNetData> records,
                                   std::span<const SubQuestMemberNetData> members,
                                   std::span<const SubQuestRewardNetData> rewards, std::int64_t serverTime)
{
    // The records are added to those already held, so a login needs an empty list first. The
    // listeners are told once, after the whole batch.
    for (const SubQuestNetData& record : records)
        subQuestList.emplace_back(record, members, rewards, serverTime);
    onChange();
}

void QuestManager::SetSubQuestData(const SubQuestNetData& record, std::span<const SubQuestMemberNetData> members,
                                   std::span<const SubQuestRewardNetData> rewards, std::int64_t serverTime)
{
    SubQuestData& offered = subQuestList.emplace_back(record, members, rewards, serverTime);
    if (offered.IsActive()) // for any other the value is a deadline
        offered.SetLastRenewSeconds(UtilManager::GetCurrentTime());
    onChange();
}

void QuestManager::SetSubQuestClear(int uid)
{
    if (SubQuestData* quest = GetSubQuest(uid)) {
        quest->SetSubQuestClear();
        onChange();
    }
}

void QuestManager::CompleteSubQuest(int uid)
{
    if (SubQuestData* quest = GetSubQuest(uid)) {
        quest->Complete();
        onChange();
    }
}

void QuestManager::CancelSubQuest(const CanceledSubQuestNetData& data, std::int64_t serverTimestamp)
{
    constexpr int SafetySeconds = 1;
    if (SubQuestData* quest = GetSubQuest(data.uid)) {
        // Both stamps come from the server, so the device's clock has no part in this number: 1000
        // and 940 give 60, and 59 after the safety second.
        quest->GiveUp(CappedDifference(CappedDifference(serverTimestamp, data.state_timestamp), SafetySeconds));
        onChange();
    }
}

void QuestManager::SubQuestRemove(int uid)
{
    // The uid is captured by value, so it stays good while the records move, even if the caller
    // read it from one of them.
    std::erase_if(subQuestList, [uid](const SubQuestData& quest) { return quest.UID() == uid; });
}
