#pragma once

// An earlier row for what a stage pays at one level of its hero, which no screen fills. It grows by a line for each
// reward.

#include "engine/scene/Component.h"

class Grid;
class Label;
struct RewardSlotUIData;

class DungeonHeroRewardSlot : public Component {
    COMPONENT(DungeonHeroRewardSlot, Component)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/WorldMap/UIDungeonHeroRewardSlot";

    void SetInfo(const RewardSlotUIData& data);
    void InitSlot();

private:
    Ref<Label> labelLevel;
    Ref<Grid> rewardGrid;
};
