#pragma once

// The strip under a stage's entry on the world map, and its cells: the items that the stage pays at its hero's present
// level. The strip grows with them.

#include "engine/scene/Component.h"
#include "gamestate/dungeon/StageUIData.h"

class Grid;
class Sprite;

class RewardItemSlot : public Component {
    COMPONENT(RewardItemSlot, Component)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/WorldMap/UIRewardItemSlot";

    void SetInfo(const RewardUIData& reward);

private:
    Ref<Sprite> rewardSprite;
};

class StageRewardSlot : public Component {
    COMPONENT(StageRewardSlot, Component)

public:
    void SetInfo(const RewardSlotUIData& rewarddata);

private:
    Ref<Grid> rewardGird;
    Ref<Sprite> rewardBackground;
};
