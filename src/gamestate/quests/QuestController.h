#pragma once

#include "gamestate/common/MVError.h"
#include "gamestate/quests/QuestManager.h"
#include "gamestate/quests/QuestUIData.h"

// The quests' rules: whether the requirements are met, the hand-in of the main quest, and taking, advancing and giving
// up sub quests. A screen keeps one or makes it on the spot.
class QuestController {
public:
    void SetOnChange(const QuestManager::QuestDelegate& listener) const { Quests().OnChange().Add(listener); }
    // Takes the Action that was set, or the component that bound it. A destroyed component leaves by itself.
    void RemoveOnChange(const auto& listener) const { Quests().OnChange().Remove(listener); }
    // Tells the listeners, after a change that no manager reports.
    void OnChange() const { Quests().OnChange()(); }

    QuestSummaryUIData GetSummaryInfo() const { return {Quests().MainQuest(), Quests().SubQuestList()}; }
    // Display text; empty for an unknown hero.
    std::string GetHeroName(int heroId) const;

    // None once the line is finished.
    std::optional<MainQuestUIData> GetMainQuestInfo() const;
    bool IsMainQuestAllClear() const;
    // Whether the main quest has a requirement with this RequestID, and it is met.
    bool IsQuestDataClear(int id) const;
    bool IsFirstMainQuest() const { return Quests().IsFirstMainQuest(); }
    // The position in the line, from 1; 0 when there is no such quest.
    int GetQuestOrder(int idNum) const;
    int GetCurrentQuestOrder() const { return GetQuestOrder(Quests().MainQuestID()); }

    // The hand-in has two halves, with the reward popups between them: the first tells the server, and the second
    // grants the rewards, takes the items asked for and begins the next quest. It is false without a main quest.
    void ClearMainQuest(Action<bool /*the line is finished*/> callback);
    bool CompleteMainQuest() const;

    // An unknown uid gives an empty record, step 0 and false.
    SubQuestUIData GetSubQuestInfo(int uid) const;
    int GetSubQuestStep(int uid) const;
    bool IsLastSubQuest(int uid) const;
    // By the id of the group.
    int GetSubQuestStepMax(int idNum) const;
    bool IsSubQuestAllClear(const SubQuestUIData& quest) const { return quest.QuestMember.IsAllClear(); }

    // Fills the empty slots, or renews the first that is due. The callback runs for each sub quest that is answered.
    void RefreshSubQuestData(Action<> callback);
    // Renews this hero's slot if it is due.
    void RefreshSubQuestData(const QuestSummarySubUIData& entry, Action<> callback);
    // Hands the current step in, and gives the sub quest up. Both send nothing for an unknown uid.
    void CompleteSubQuest(int uid, Action<MVError> callback);
    void GiveupSubQuest(int uid, Action<MVError> callback);

private:
    static QuestManager& Quests() { return QuestManager::Instance(); }
    // How many slots the stages cleared open; none while the table says more than there can be.
    static int OpenSlots();

    void Renew(const SubQuestData& quest) const;
    void OnClearMainQuestSuccess(const ClearMainQuestResPacket& answer);
    void OnGetMainQuestSuccess(const GetMainQuestResPacket& answer);
    void OnGetSubQuestSuccess(const GetSubQuestDataResPacket& answer);
    void OnClearSubQuestSuccess(const ClearSubQuestResPacket& answer);
    void OnCancelSubQuestSuccess(const CancelSubQuestResPacket& answer);

    Action<bool> OnCompletePopUp;
    Action<> OnCompleteGetSubQuest;
    Action<MVError> OnSubQuestComplete;
    int handedInUid = 0; // the answer to a step does not name its sub quest
};
