#pragma once

// An item with its count, which tells its name while it is held: a reward of a stage, or the price of a hero's level.

#include "engine/scene/Component.h"
#include "gamestate/dungeon/StageUIData.h"

#include <optional>

class Label;
class Sprite;

class RewardSlot : public Component {
    COMPONENT(RewardSlot, Component)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/WorldMap/UIStageRewardSlot";

    void SetInfo(const std::optional<RewardUIData>& reward);

private:
    Ref<Label> labelReward;
    Ref<Sprite> spriteReward;
};
