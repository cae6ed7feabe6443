#pragma once

#include "engine/core/Action.h"
#include "engine/core/Capped.h"
#include "foundation/bases/DataManager.h"
#include "gamestate/quests/MainQuestData.h"
#include "gamestate/quests/SubQuestData.h"
#include "serverlink/packets/QuestPackets.h"

#include <map>

// The game's events that quests may count.
enum class AchievementType { None, StageClear, GetItem, LevelUpWorker, LevelUpHP, LevelUpSpeed, TombStageClear };

// The current main quest, the sub quests in their slots, and the counters of game events that requirements read. The
// other managers report every event through Notify. Listeners run inside the change that they are told of, which need
// not be the last of its operation.
class QuestManager : public DataManager<QuestManager> {
public:
    using QuestDelegate = Action<>;

    // No quests and no counters.
    void Initialize() override;

    // Told whenever the state of a quest may have changed.
    Listeners<>& OnChange() { return onChange; }

    // Raises the event's counters by one and tells the listeners. None only tells them.
    void Notify(AchievementType acType, int id = 0);

    // A counter is named by a type and the id of a stage, item or floor, or 0 for none. Its baseline, or clone, is its
    // value when the current quest began. An absent one of either reads as 0.
    int GetValue(QuestType type, int id = 0) const;
    int GetCloneValue(QuestType type, int id = 0) const;
    int GetProgress(QuestType type, int id = 0) const
    {
        return CappedDifference(GetValue(type, id), GetCloneValue(type, id));
    }
    void SetValue(QuestType type, int id, int n) { achievementTable[{type, id}] = n; }
    void IncreaseValue(QuestType type, int id, int n) { SetValue(type, id, CappedSum(GetValue(type, id), n)); }
    // Makes the baseline such that the progress is `d`, unless there is one already.
    void ClonePair(QuestType type, int id, int d)
    {
        baselines.try_emplace({type, id}, CappedDifference(GetValue(type, id), d));
    }
    void RemoveClonePair(QuestType type, int id = 0) { baselines.erase({type, id}); }
    void RemoveAllClonePairs() { baselines.clear(); }
    // The login fill. The server counts stage clears only; all other counters start from 0 again.
    void SetAchievementData(std::span<const stageCountNetData> datas);

    // 0 and null once the line is finished.
    int MainQuestID() const { return mainQuest ? mainQuest->QuestID() : 0; }
    const MainQuestData* MainQuest() const { return mainQuest ? &*mainQuest : nullptr; }
    // Begins the quest; an id without a row ends the line. Only SetMainQuest tells the listeners.
    void SetMainQuestID(int idNum);
    void SetMainQuest(int idNum);
    void SetMainQuestData(const MainQuestNetData& data);
    // True once, while the line's first quest is current: the cue for the opening dialogue.
    bool IsFirstMainQuest();

    std::span<SubQuestData> SubQuestList() { return subQuestList; }
    // Null for an unknown uid. The operations below pass over one.
    SubQuestData* GetSubQuest(int uid);
    // The login fill.
    void SetSubQuestData(std::span<const SubQuestNetData> records, std::span<const SubQuestMemberNetData> members,
                         std::span<const SubQuestRewardNetData> rewards, std::int64_t serverTime);
    // Appends a sub quest that has just been offered, marked as new.
    void SetSubQuestData(const SubQuestNetData& record, std::span<const SubQuestMemberNetData> members,
                         std::span<const SubQuestRewardNetData> rewards, std::int64_t serverTime);
    // A step is done, the last step is done, and the sub quest is given up.
    void SetSubQuestClear(int uid);
    void CompleteSubQuest(int uid);
    void CancelSubQuest(const CanceledSubQuestNetData& data, std::int64_t serverTimestamp);
    // These two tell no listener.
    void SubQuestRemove(int uid);
    void SubQuestClear() { subQuestList.clear(); }

private:
    using Counters = std::map<std::pair<QuestType, int>, int>;

    Listeners<> onChange;
    Counters achievementTable;
    Counters baselines;
    std::optional<MainQuestData> mainQuest;
    std::vector<SubQuestData> subQuestList;
    bool isFirstDialogue = false;
};
