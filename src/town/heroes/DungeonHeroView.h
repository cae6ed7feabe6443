#pragma once

// The screen of the stage heroes: a list with the hero of each cleared stage, beside the selected one's detail pane.
// The pane is a popup of its own, above the screen on the stack, and the two open and close together.

#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/quests/QuestUIData.h"

class DungeonHeroDetailView;
class DungeonHeroSlot;
class Grid;
class Label;

class DungeonHeroView : public MonoPopupBehaviour {
    COMPONENT(DungeonHeroView, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/WorldMap/UIDungeonEnterPopUp";

    // Rebuilds the list.
    void SetInfo();
    // Selects that stage's hero, if the stage is cleared.
    void SetDetailView(int stageId);
    // The screen closes by itself once a level-up has met this requirement.
    void SetQuestFootStep(const QuestUIData& quest) { questFootStep = quest; }
    void UpgradeDone();

    // Closes the pane too.
    void Hide();
    bool OnBackPressed() override;

    void OnEnable() override;

private:
    void OpenDetailView();

    Ref<Grid> heroGrid;
    OptionalRef<DungeonHeroDetailView> detailView;
    Ref<Label> infoLabel;
    // Stands in for the pane while there is no hero to show.
    Ref<Object> emptyNotice;

    OptionalRef<DungeonHeroSlot> lastSelectedObj;
    int lastDungeonId = 0;
    // The stages, in the list's order.
    std::vector<int> idList;
    DungeonController dungeonController;
    std::optional<QuestUIData> questFootStep;
};
