#pragma once

// One stage hero: his level, what the stage pays now and at the next level, what that level costs, and the button that
// buys it. It is the pane of the DungeonHeroView, and a popup of its own over the stage select.

#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/forge/ForgeController.h"
#include "gamestate/inventory/InventoryController.h"

class Label;
class RewardSlot;
class Slider;
class Sprite;
class StageRewardList;
class TextureWidget;

class DungeonHeroDetailView : public MonoPopupBehaviour {
    COMPONENT(DungeonHeroDetailView, MonoPopupBehaviour)

public:
    using UpgradeCallback = Action<>;

    static constexpr std::string_view PanePath = "Prefab/ScenePrefab/WorldMap/UIHeroUpgrade";
    static constexpr std::string_view PopupPath = "Prefab/ScenePrefab/WorldMap/UIHeroUpgradePopUp";

    // Runs when the player has seen the result of a level-up.
    UpgradeCallback upgradeDone;

    void SetInfo(const DungeonHeroDetailUIData& hero);
    // Shows no hero.
    void InitSlot();
    void Refresh();

    void LevelUpButton();
    void GoForge();
    void OnUpgradeStage(int stageId);
    void UpgradeDone(int /*stageId*/) { upgradeDone(); }

    // As a pane, it passes the key on to its screen.
    bool OnBackPressed() override;

    void OnCreate() override;
    void OnEnable() override;

private:
    void ShowPrice(const DungeonHeroDetailUIData& hero);
    void SetLevelUpButton(std::string_view key, bool isEnabled);

    Ref<Object> content;
    Ref<Sprite> dungeonIcon;
    Ref<Sprite> spriteScenery;
    Ref<Label> labelDungeonName;
    Ref<Label> labelHeroName;
    Ref<Label> labelHeroLevel;
    Ref<Label> lvUpStarLabel;
    Ref<Slider> sliderLevel;
    Ref<Label> labelLevel;
    Ref<TextureWidget> textureHero;
    Ref<Button> buttonLevelUp;
    Ref<Label> LabelLvUp;
    Ref<Button> buttonForge;
    Ref<RewardSlot> levelUpItem;
    Ref<Object> notEnoughItemObj;
    Ref<Object> notEnoughStarObj;
    // Covers the price at the highest level.
    Ref<Object> maxLevelMark;
    Ref<StageRewardList> nowReward;
    Ref<StageRewardList> nextReward;

    int detailDungeonNum = 0; // the stage's id
    int forgeItemNum = 0;     // the item that the next level needs
    DungeonController dungeonController;
    ForgeController forgeController;
    InventoryController invenController;
};
