#pragma once

// The road from the town to a run: a screen with one page for each dungeon. It opens on the dungeon that was played
// last, unless its opener names a stage.

#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/dungeon/DungeonController.h"

class CenterOnChild;
class Grid;

class WorldMapView : public MonoPopupBehaviour {
    COMPONENT(WorldMapView, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/WorldMap/UIWorldMap";

    // For the opener, before the map's first frame: the map turns to that stage's page and opens its stage select.
    void SetOpenedCallback(int idNum);
    // Builds the pages anew.
    void RefreshInfo();

    void OnEnable() override;
    void OnStart() override { RefreshInfo(); }

private:
    void ClearStageInfo();
    void CenterOn(int dungeonNumber);
    void CenterOnLastPlayed();
    Routine OpenStage(int idNum);
    CenterOnChild& Pager() const;

    DungeonController dungeonController;
    // Runs once the pages are built.
    Action<> onOpenedCallback;
    Ref<Grid> stageSlotGrid;
};
