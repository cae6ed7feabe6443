#pragma once

// The result of a hero's level-up: his thanks, and all that his stage pays from now on.

#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/dungeon/StageUIData.h"

class Grid;
class Label;
class TextureWidget;

class HeroUpgradeComplete : public MonoPopupBehaviour {
    COMPONENT(HeroUpgradeComplete, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/WorldMap/UIHeroUpgradeCompletePopUp";

    void SetInfo(const StageSelectHeroUIData& stage);

private:
    Ref<Label> labelStageName;
    Ref<Label> labelDungeonLv;
    Ref<Label> labelRewardLv;
    Ref<Label> labelDungeonName; // the hero's name
    Ref<Label> labelScript;
    Ref<TextureWidget> textureHero;
    Ref<Grid> rewardGrid;
};
