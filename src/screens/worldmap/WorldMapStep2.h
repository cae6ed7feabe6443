#pragma once

// The stage select: a stage's hero, story, rewards and cost, the way to the hero's level-up, and the button that starts
// the run. It spends nothing; the run's start command takes the energy.

#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/dungeon/DungeonController.h"

class Grid;
class Label;
class Sprite;
class TextureWidget;

class WorldMapStep2 : public MonoPopupBehaviour {
    COMPONENT(WorldMapStep2, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/WorldMap/UIStageSelect";

    static void Open(const DungeonUIData& info, Action<> onClose = {});

    // Reads the stage anew by its id.
    void SetInfo(const DungeonUIData& info);
    void RefreshUI() { SetInfo(stageInfo); }

    // Checks the energy, and then the room in the inventory.
    void OnGameStart();
    void GoToDungeon();
    void OpenInventory();
    void ShowLevelUpPopUp();

    void OnCreate() override;

private:
    Ref<Button> gameStartBtn;
    Ref<Button> heroUpgradeBtn;
    Ref<Label> labelStageName;
    Ref<Label> labelDungeonLv;
    Ref<Label> labelDungeonName; // the hero's name
    Ref<Label> labelEnergy;
    Ref<Label> labelScript;
    Ref<TextureWidget> textureHero;
    Ref<Sprite> spriteScenery;
    Ref<Grid> rewardGrid;

    DungeonUIData stageInfo;
    DungeonController dungeonController;
    int requireEnergy = 0;
};
