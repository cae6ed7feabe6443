/*
 * Fills one row of rewards for a level, with three outcomes: no data leaves the grid empty, a
 * level past the maximum shows a note, and any other level shows its number and a slot per reward.
 * The old slots go first, so the row can be filled repeatedly.
 */
#include "town/heroes/StageRewardList.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "foundation/widgets/RefillGrid.h"
#include "foundation/widgets/UIGridEx.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/dungeon/StageTexts.h"
#include "town/heroes/RewardSlot.h"

DEFINE_COMPONENT(StageRewardList, labelLevel, grid, labelMaxLevel)

void StageRewardList::SetInfo(const std::optional<RewardSlotUIData>& rewards)
{
    MVResource::DestroyChildren(grid->GetObject());
    labelMaxLevel->SetActive(false);
    if (!rewards)
        return;

    // The maximum itself still counts as a real level; the note starts one above it.
    const bool isBeyondMax = rewards->Level > DungeonController::DungeonMaxLevel;
    labelLevel->SetActive(!isBeyondMax);
    if (isBeyondMax) {
        labelMaxLevel->SetActive(true);
        labelMaxLevel->SetText(TextOf("HERO_POPUP_10006"));
        return;
    }
    labelLevel->SetText(LevelText(rewards->Level));
    RefillGrid<RewardSlot>(*grid, RewardSlot::Path, rewards->RewardList,
                           [](RewardSlot& cell, const RewardUIData& reward) { cell.SetInfo(reward); });
}
