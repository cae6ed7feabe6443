#pragma once

// The floors of the chosen difficulty, in rows of ten, under a countdown to the tomb's reset. It opens on the row of
// the floor to play next, and closes itself when the reset has come.

#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/dungeon/DungeonController.h"

class Grid;
class Label;

class TombMapview : public MonoPopupBehaviour {
    COMPONENT(TombMapview, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/TombRob/UITombScroll";

    void RefreshInfo();
    // Builds the rows and starts the countdown.
    void RefreshStageInfo();
    void HelpPopup();

    void OnCreate() override;
    void OnStart() override { RefreshInfo(); }

private:
    void CenterOnFloor(int floorNum, bool isClear);
    Routine CountDown(int deadline);

    DungeonController dungeonController;
    Ref<Grid> tombSlotGrid;
    Ref<Label> timerLabel;
    Ref<Button> helpBtn;
};
