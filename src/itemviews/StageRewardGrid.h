#pragma once

// The row of reward cells that the stage select and a hero's level-up result show.

#include "foundation/widgets/RefillGrid.h"
#include "gamestate/dungeon/StageUIData.h"
#include "itemviews/StageSelectRewardSlot.h"

inline void FillStageRewardGrid(Grid& grid, const std::vector<StageRewardUIData>& rewards)
{
    RefillGrid<StageSelectRewardSlot>(
        grid, "Prefab/ScenePrefab/WorldMap/UIStageSelectRewardSlot", rewards,
        [](StageSelectRewardSlot& cell, const StageRewardUIData& reward) { cell.SetInfo(reward); });
}
