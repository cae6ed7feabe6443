#pragma once

// The town's one quest screen, for the main quest or for a side quest; it follows every change while it is open. It
// hands the main quest in itself. What becomes of a side quest it only reports, to the hero who opened it.

#include "screens/quests/QuestGiverPopup.h"

class Widget;

class QuestNewPopup : public QuestGiverPopup {
    COMPONENT(QuestNewPopup, QuestGiverPopup)

public:
    enum class QuestType { MAIN, SUB };

    static constexpr std::string_view Path = "Prefab/ScenePrefab/Quest/UIPanelQuestPoPUpNew";

    void SetMainQuestUI();
    void SetSubQuestUI(const QuestSummarySubUIData& data);
    // It is told Success for a step handed in, SubQuestDone for the last step, or SubQuestGiveup.
    void SetFinishCallback(Action<MVError> callback) { finshCallback = std::move(callback); }
    void Refresh();

    void OnCreate() override;
    void OnStart() override;

private:
    void ShowKind(QuestType type);
    void CreateRequestUI(std::span<const QuestUIData> requests);
    void CreateRewardUI(std::span<const RewardData> rewards);

    void QuestClear();
    void GiveUpThisQuest();
    void HandInStep();
    static void OpenFinalResultPopup(const SubQuestUIData& quest);

    // Once the server has taken the main quest, each of these leads to the next when its popup closes.
    void ShowCompletePopup(bool isLastQuest);
    void ShowKeyRewardPopup(std::vector<int> stageIds);
    void ClearDone();

    Ref<Object> questScrollView;
    Ref<Widget> buttomBoxWidget;
    Ref<Sprite> contentBackground;
    Ref<Grid> rewardGrid;
    Ref<Grid> buttonGrid;
    Ref<Button> buttonComplete;
    Ref<Label> listTitle;
    Ref<Label> buttonLabel;
    std::vector<Ref<Sprite>> progressStep;
    Ref<Label> stepLabel;
    Ref<Label> finalRewardCountLabel;
    Ref<Button> buttonGiveup;
    Ref<Object> stepObject;
    Ref<Object> spriteShadow;

    Action<MVError> finshCallback;
    QuestSummarySubUIData uiData;
    QuestType questType = QuestType::MAIN;
};
