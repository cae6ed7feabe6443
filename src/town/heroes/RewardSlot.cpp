/*
 * Shows one reward, or blanks itself when given none, so a slot that is filled again keeps nothing
 * of its former item.
 */
#include "town/heroes/RewardSlot.h"

#include "engine/core/Format.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "itemviews/ItemToolTip.h"

DEFINE_COMPONENT(RewardSlot, labelReward, spriteReward)

void RewardSlot::SetInfo(const std::optional<RewardUIData>& reward)
{
    labelReward->SetText(reward ? ToText(reward->Count) : "");
    spriteReward->SetSprite(reward ? reward->SpriteName : "");
    ItemToolTip& toolTip = *Get<ItemToolTip>();
    // Without a reward the tooltip is switched off, as its old item would still answer a press.
    toolTip.SetEnabled(reward.has_value());
    if (reward)
        toolTip.SetInfo(ItemBaseUIData(reward->IdNum, reward->Count));
}
