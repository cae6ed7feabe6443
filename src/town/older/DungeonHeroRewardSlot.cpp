/*
 * Rebuilds the row at each fill: InitSlot returns the sprite to the height of one line and empties
 * the grid, then SetInfo writes the level, adds the rewards and stretches the sprite to hold them.
 */
#include "town/older/DungeonHeroRewardSlot.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/widgets/RefillGrid.h"
#include "gamestate/dungeon/StageTexts.h"
#include "town/heroes/RewardSlot.h"

namespace {

constexpr std::string_view RewardPath = "Prefab/ScenePrefab/WorldMap/UIRewardSlot";
constexpr int FirstLineHeight = 48;
constexpr int LineHeight = 40;

} // namespace

DEFINE_COMPONENT(DungeonHeroRewardSlot, labelLevel, rewardGrid)

void DungeonHeroRewardSlot::InitSlot()
{
    Get<Sprite>()->SetHeight(FirstLineHeight);
    MVResource::DestroyChildren(rewardGrid->GetObject());
}

void DungeonHeroRewardSlot::SetInfo(const RewardSlotUIData& data)
{
    InitSlot();
    labelLevel->SetText(LevelText(data.Level));
    RefillGrid<RewardSlot>(*rewardGrid, RewardPath, data.RewardList,
                           [](RewardSlot& slot, const RewardUIData& reward) { slot.SetInfo(reward); });
    // Three rewards give 48 + 40 * 2 = 128. With one or none, the height of 48 from InitSlot
    // stays.
    if (const int lines = static_cast<int>(data.RewardList.size()); lines > 1)
        Get<Sprite>()->SetHeight(FirstLineHeight + LineHeight * (lines - 1));
}
