/*
 * Fills the farewell popup in a single call from the side quest's data: giver, reward and steps.
 */
#include "screens/quests/SubQuestRewardFinalPopup.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/resources/MVResource.h"
#include "foundation/text/Texts.h"
#include "gamestate/inventory/TypeCurrency.h"

DEFINE_COMPONENT(SubQuestRewardFinalPopup, rewardItem, pointLable, stepCountLabel, progressStep)

void SubQuestRewardFinalPopup::SetInfo(const SubQuestUIData& data)
{
    ShowGiver(data.HeroNum, data.DialogueComplete);

    // Icons from an earlier call go first, or they would pile up.
    MVResource::DestroyChildren(*rewardItem);
    AddRewardIcon(*rewardItem, {TypeCurrency::Heart, data.SuccessPoint}, static_cast<int>(rewardItem->Size().x));
    pointLable->SetText(ToText(data.SuccessPoint));

    const int steps = questController.GetSubQuestStepMax(data.IdNum);
    // The step count is passed both as reached and as total, which fills the bar.
    ShowSteps(progressStep, *stepCountLabel, steps, steps);
}
