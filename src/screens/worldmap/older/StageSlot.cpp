/*
 * Shows one stage's state, number and cost, and opens the stage select for it. `SetInfo` keeps a
 * copy of the record before it asks `State`, which reads that copy. `OnStageCallback` hands the
 * same copy on when the button is pressed.
 */
#include "screens/worldmap/older/StageSlot.h"

#include "engine/core/Format.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "foundation/sound/SoundManager.h"
#include "itemviews/StageSelectRewardSlot.h"
#include "screens/worldmap/WorldMapStep2.h"

DEFINE_COMPONENT(StageSlot, openUI, closeUI, challengeUI, heroIconGrid, stageNameLabel, countLabel, gameEnterBtn,
                 enterCloseBtn, energyLabel, lockObj)
DEFINE_COMPONENT(RewardListSlot, listGrid, rewardSlot)

StageSlot::StageState StageSlot::State() const
{
    // The lock is tested first, so a stage that is both open and locked counts as `Lock`; clearing
    // matters only for one that is open and unlocked.
    if (stageInfo.IsLock)
        return StageState::Lock;
    if (!stageInfo.IsOpen)
        return StageState::NotOpen;
    return stageInfo.IsClear ? StageState::Normal : StageState::Challenge;
}

bool StageSlot::SetInfo(const DungeonUIData& data)
{
    stageInfo = data;
    const StageState state = State();
    const bool isOpen = state == StageState::Normal || state == StageState::Challenge;
    // Dungeon 2, floor 5 at a cost of 6 shows as "2-5" and "-6".
    stageNameLabel->SetText(Format("{0}-{1}", data.DungeonNum, data.FloorNum));
    energyLabel->SetText(Format("-{0}", data.Energy));
    lockObj->SetActive(state == StageState::Lock);
    openUI->SetActive(isOpen);
    // Covers both `NotOpen` and `Lock`; `lockObj` tells the two apart.
    closeUI->SetActive(!isOpen);
    challengeUI->SetActive(state == StageState::Challenge);
    return state == StageState::Challenge;
}

void StageSlot::OnStageCallback()
{
    PlayButtonSound();
    WorldMapStep2::Open(stageInfo);
}

void StageSlot::OnCreate()
{
    gameEnterBtn->onClick.Set(Bind(&StageSlot::OnStageCallback));
}
