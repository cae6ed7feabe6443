/*
 * Fills one reward cell from its data: the lock with its level and the item count exclude each
 * other, the sprite is set either way, and an ItemToolTip on the same object, if any, gets the
 * item too.
 */
#include "itemviews/StageSelectRewardSlot.h"

#include "engine/core/Format.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gamestate/dungeon/StageTexts.h"
#include "itemviews/ItemToolTip.h"

DEFINE_COMPONENT(StageSelectRewardSlot, lockObject, lockLevel, rewardItemSprite, rewardItemCount)

void StageSelectRewardSlot::SetInfo(const StageRewardUIData& data)
{
    lockObject->SetActive(data.IsLock);
    rewardItemCount->SetActive(!data.IsLock);
    if (data.IsLock)
        lockLevel->SetText(LevelText(data.OpenLevel));
    else
        rewardItemCount->SetText(ToText(data.ItemCount));
    rewardItemSprite->SetSprite(data.ItemSpriteName);
    if (auto* toolTip = Get<ItemToolTip>())
        toolTip->SetInfo(ItemBaseUIData(data.ItemId, data.ItemCount));
}
