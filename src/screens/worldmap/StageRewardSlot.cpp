/*
 * Fills the strip with one cell for each reward of a stage and fits the background's width to
 * their number.
 */
#include "screens/worldmap/StageRewardSlot.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Sprite.h"
#include "foundation/widgets/RefillGrid.h"

namespace {

constexpr int WidthOfOneCell = 72;
constexpr int WidthOfEachFurther = 50;

} // namespace

DEFINE_COMPONENT(RewardItemSlot, rewardSprite)
DEFINE_COMPONENT(StageRewardSlot, rewardGird, rewardBackground)

void RewardItemSlot::SetInfo(const RewardUIData& reward)
{
    rewardSprite->SetSprite(reward.SpriteName);
}

void StageRewardSlot::SetInfo(const RewardSlotUIData& rewarddata)
{
    RefillGrid<RewardItemSlot>(*rewardGird, RewardItemSlot::Path, rewarddata.RewardList,
                               [](RewardItemSlot& cell, const RewardUIData& reward) { cell.SetInfo(reward); });
    const int count = static_cast<int>(rewarddata.RewardList.size());
    // The first cell takes 72 and each further one 50: three rewards give 72 + 50 * 2 = 172, and
    // an empty list gives 72 - 50 = 22.
    rewardBackground->SetWidth(WidthOfOneCell + WidthOfEachFurther * (count - 1));
}
