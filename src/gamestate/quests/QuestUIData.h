#pragma once

#include "gamestate/quests/MainQuestData.h"
#include "gamestate/quests/SubQuestData.h"

// The quests as the quest popups and the town's quest corner show them. Each record is a snapshot, owned by the screen
// that asked the QuestController for it. The dialogues are text keys, and a hero number is a row of the hero table.

// One requirement.
struct QuestUIData {
    QuestUIData() = default;
    explicit QuestUIData(const QuestData& requirement);

    QuestType Type = QuestType::None;
    int RequestID = 0;
    int RequestValue = 0;
    bool IsClear = false;
    int CurState = 0;
};

struct MainQuestUIData {
    MainQuestUIData() = default;
    // Without the requirements and the rewards.
    explicit MainQuestUIData(const MV::Table::MainQuestTableInfo& row);
    explicit MainQuestUIData(const MainQuestData& quest);

    int IdNum = 0;
    int Order = 0;
    int HeroNum = 0;
    std::string DialogueSuggest;
    std::string DialogueComplete;
    std::vector<QuestUIData> RequestList;
    std::vector<RewardData> RewardList;
};

// One step of a sub quest.
struct SubQuestMemberUIData {
    SubQuestMemberUIData() = default;
    explicit SubQuestMemberUIData(const SubQuestMemberData& member);

    // False when there is no step.
    bool IsAllClear() const;

    int IdNum = 0; // 0 when there is no step, or its row is missing
    std::string DialogueSuggest;
    std::string DialogueComplete;
    std::vector<QuestUIData> RequestItems; // one at most
    std::vector<RewardData> RewardItems;
};

struct SubQuestUIData {
    SubQuestUIData() = default;
    explicit SubQuestUIData(const SubQuestData& quest);

    int IdNum = 0; // of its group
    int HeroNum = 0;
    int SuccessPoint = 0; // the hearts that the last step pays
    std::string DialogueComplete;
    SubQuestMemberUIData QuestMember; // the current step
};

// One sub quest's hero in the town.
struct QuestSummarySubUIData {
    QuestSummarySubUIData() = default;
    // Takes the mark away from a sub quest that has just arrived.
    explicit QuestSummarySubUIData(SubQuestData& quest);

    std::string TextureName; // the hero's number; empty unless the sub quest is active, as is RequestItemName
    bool IsClear = false;
    int MaxStep = 0;
    int CurStep = 0;
    std::string RequestItemName; // the icon of what the step asks for
    int RenewTime = 0;           // see SubQuestData::LastRenewSeconds
    SubQuestState State = SubQuestState::None;
    int UID = 0;
};

struct QuestSummaryUIData {
    QuestSummaryUIData() = default;
    // `mainQuest` is null once the line is finished.
    QuestSummaryUIData(const MainQuestData* mainQuest, std::span<SubQuestData> subQuests);

    bool MainQuestClear = false;
    std::string MainQuestTextureName; // the quest giver's number; empty when there is no main quest
    std::vector<QuestSummarySubUIData> SubQuestList;
};
