#pragma once

// A hero's thanks and the rewards for a main quest, or for one step of a side quest. It only shows them: the quest
// popup that opens it sees that they are paid.

#include "screens/quests/QuestGiverPopup.h"

class QuestCompletePopup : public QuestGiverPopup {
    COMPONENT(QuestCompletePopup, QuestGiverPopup)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Quest/UIQuestReward_CompletePopUp";

    void SetInfo(const MainQuestUIData& data);
    void SetInfo(const SubQuestUIData& data);
    void ResetAnimation();

    void OnStart() override;

private:
    void Show(int heroNum, std::string_view dialogueKey, std::vector<RewardData> rewards);

    Ref<Grid> rewardGrid;
    Ref<Object> animaion;
};
