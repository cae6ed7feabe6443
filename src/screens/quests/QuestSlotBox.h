#pragma once

// One requirement in the quest popup: its icon, its text, and either a mark that it is met or shortcuts to the screens
// where it can be done. The popup makes its rows anew at every change.

#include "engine/scene/Component.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/forge/ForgeController.h"
#include "gamestate/inventory/InventoryController.h"
#include "gamestate/quests/QuestUIData.h"

class Button;
class Grid;
class Label;
class Sprite;

class QuestSlotBox : public Component {
    COMPONENT(QuestSlotBox, Component)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Quest/UISpriteQuestSlotBox";

    // Empty for a dungeon that has no icon.
    static std::string DungeonImageResource(int dungeonNum);
    // What follows a hero's name to make that of his stage, in the dungeon of that number.
    static std::string GetStageName(int stageNum);

    void SetInfo(const QuestUIData& info);
    // Empties the row.
    void RefreshUI();
    // Shows the go button, and points it at the screen for that type.
    void MoveToButtonOnClick(QuestType type);
    // The shortcuts for an item: the stages that pay it, and its recipe.
    void MoveToDungeon();
    void MoveToForge();

    void OnCreate() override;

private:
    // With the go button.
    void Show(std::string_view icon, std::string_view text);
    void ShowText(std::string_view text);
    // A requirement that names a row which this table lacks is damaged content, and shows its text alone.
    void ShowMissing(std::string_view file, std::string_view text);
    void ShowStage(std::string_view key);
    void ShowHero();
    void ShowItem();
    void ShowTombFloor();

    void MoveToStage();
    void MoveToWorldMap();
    void MoveToHero();
    void MoveToMerchant();
    void MoveToArtifacts();
    void MoveToTomb();

    Ref<Sprite> mainIconSprite;
    Ref<Label> infoLabel;
    Ref<Button> craftButton;
    Ref<Button> dungeonButton;
    Ref<Button> dungeonMoveButton;
    Ref<Object> completeMarkSprite;
    Ref<Grid> buttonGrid;

    DungeonController dungeonController;
    InventoryController invenController;
    ForgeController forgeController;
    QuestUIData currentData;
};
