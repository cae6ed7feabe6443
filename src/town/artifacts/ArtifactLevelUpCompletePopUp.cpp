/*
 * Fills a popup with the outcome of a level-up. Open reads the display data through
 * ArtifactController, while SetInfo fetches the artifact itself from ArtifactManager for the
 * description and the pieces gauge. Both are read on opening, so Open must run after the new level
 * has reached the game state, or the old one is shown.
 */
#include "town/artifacts/ArtifactLevelUpCompletePopUp.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/Texts.h"
#include "gamestate/artifacts/ArtifactController.h"
#include "town/artifacts/ArtifactDisplay.h"

DEFINE_COMPONENT(ArtifactLevelUpCompletePopUp, itemSprite, itemLabel, levelLabel, itemStatLabel, itemScriptLabel,
                 lvUpLabel, lvUpGuageObj, lvUpSlider)

void ArtifactLevelUpCompletePopUp::Open(int idNum)
{
    if (auto* popup = Create<ArtifactLevelUpCompletePopUp>(Path))
        popup->SetInfo(ArtifactController().GetLvUpUIData(idNum), idNum);
}

void ArtifactLevelUpCompletePopUp::SetInfo(const ArtifactLvUpUIData& uiData, int idNum)
{
    // The id must belong to an artifact that the manager knows, as the result is dereferenced at
    // once.
    const ArtifactData& artifact = *ArtifactManager::Instance().GetArtifact(idNum);
    itemSprite->SetSprite(uiData.ResName);
    itemLabel->SetText(TextOf(uiData.ItemName));
    levelLabel->SetText(UpgradeLevelText(uiData.Level));
    itemStatLabel->SetText(TextOf(uiData.EffectName));
    itemScriptLabel->SetText(EffectDescription(artifact));
    PiecesGauge{*lvUpLabel, *lvUpSlider, *lvUpGuageObj}.Show(artifact);
    PlayResultSound();
}
