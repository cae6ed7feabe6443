#pragma once

// A row of the hero's detail pane: what his stage pays at one level, or a note that there is no such level.

#include "engine/scene/Component.h"
#include "gamestate/dungeon/StageUIData.h"

#include <optional>

class Label;
class UIGridEx;

class StageRewardList : public Component {
    COMPONENT(StageRewardList, Component)

public:
    void SetInfo(const std::optional<RewardSlotUIData>& rewards);

private:
    Ref<Label> labelLevel;
    Ref<UIGridEx> grid;
    Ref<Label> labelMaxLevel;
};
