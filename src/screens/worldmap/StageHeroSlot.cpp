/*
 * Draws a stage's entry on the map and answers taps on it. SetInfo keeps a copy of the data, from
 * which the state, the stage select and later redraws all work. The stage select receives
 * RefreshUI, so that it can have the entry redrawn from the dungeon controller's current data.
 */
#include "screens/worldmap/StageHeroSlot.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/popups/Alerts.h"
#include "foundation/resources/MVResource.h"
#include "foundation/sound/SoundManager.h"
#include "gamestate/dungeon/StageTexts.h"
#include "screens/worldmap/StageRewardSlot.h"
#include "screens/worldmap/WorldMapStep2.h"

DEFINE_COMPONENT(StageHeroSlot, openUI, closeUI, stageImage, stageNameImage, heroTexture, stageNameLabel, gameEnterBtn,
                 lockObj, rewardSlot, challengeUI)

StageHeroSlot::StageState StageHeroSlot::State() const
{
    // The lock outranks IsOpen. A stage that is neither locked nor open still shows its title, but
    // with the closed look.
    if (stageInfo.IsLock)
        return StageState::Lock;
    return stageInfo.IsOpen ? StageState::Normal : StageState::NotOpen;
}

void StageHeroSlot::SetInfo(const DungeonUIData& data)
{
    // Stored first, because State reads stageInfo and would otherwise judge the previous stage.
    stageInfo = data;
    const bool isOpen = State() == StageState::Normal;
    const bool isLocked = State() == StageState::Lock;

    stageImage->SetSprite(Format("w_dg{0}", data.DungeonNum));
    stageNameImage->SetSprite(Format("w_dg{0}title", data.DungeonNum));
    // A locked stage on floor 3 reads "3.?", which keeps its title hidden.
    stageNameLabel->SetText(isLocked ? Format("{0}.?", data.FloorNum) : StageTitle(data));
    lockObj->SetActive(isLocked);
    openUI->SetActive(isOpen);
    closeUI->SetActive(!isOpen);
    challengeUI->SetActive(isOpen && !data.IsClear);
    rewardSlot->SetActive(isOpen);
    if (isOpen) {
        heroTexture->SetTexture(MVResource::LoadHeroTexture(ToText(data.HeroNum)));
        rewardSlot->SetInfo(data.rewarditemData);
    }
}

void StageHeroSlot::OnStageCallback()
{
    PlayButtonSound();
    WorldMapStep2::Open(stageInfo, Bind(&StageHeroSlot::RefreshUI));
}

void StageHeroSlot::RefreshUI()
{
    // If the controller has no such stage, the entry is redrawn from what it already holds. The
    // fallback is a copy, so SetInfo does not assign stageInfo to itself.
    SetInfo(DungeonController().GetStageInfo(StageID()).value_or(stageInfo));
}

void StageHeroSlot::OnCreate()
{
    gameEnterBtn->onClick.Set(Bind(&StageHeroSlot::OnStageCallback));
    // The closed look covers both Lock and NotOpen, so both give the same notice.
    closeUI->onClick.Set(Bind(&StageHeroSlot::ShowLockedNotice));
}

void StageHeroSlot::ShowLockedNotice()
{
    PlayButtonSound();
    ShowAlert(AlertPath::CommonAlert, "WMAP_LOCKED");
}
