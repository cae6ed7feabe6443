#pragma once

// The end of a side quest's chain: the hero's farewell, the hearts that he pays, and the full bar of steps. It opens
// when the last step's reward popup closes.

#include "screens/quests/QuestGiverPopup.h"

class SubQuestRewardFinalPopup : public QuestGiverPopup {
    COMPONENT(SubQuestRewardFinalPopup, QuestGiverPopup)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Quest/UISubQuest_RewardFinalPopUp";

    void SetInfo(const SubQuestUIData& data);

private:
    Ref<Object> rewardItem;
    Ref<Label> pointLable;
    Ref<Label> stepCountLabel;
    std::vector<Ref<Sprite>> progressStep;
};
