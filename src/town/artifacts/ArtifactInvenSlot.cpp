/*
 * Draws an artifact's picture, level and piece gauge into one list icon.
 */
#include "town/artifacts/ArtifactInvenSlot.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "gamestate/artifacts/ArtifactManager.h"
#include "town/artifacts/ArtifactDisplay.h"

DEFINE_COMPONENT(ArtifactInvenSlot, itemSprite, selectedSprite, levelLabel, slider, lvUpCountLabel, levelGuageSprite,
                 Equipped)

void ArtifactInvenSlot::SetInfo(const ArtifactData& artifact)
{
    itemSprite->SetSprite(artifact.ResName());
    levelLabel->SetText(UpgradeLevelText(artifact.Level()));
    PiecesGauge{*lvUpCountLabel, *slider, *levelGuageSprite}.Show(artifact);
    // The mark goes by the set now in use: an artifact that only another set holds is shown as not
    // equipped.
    EquipUI(artifact.IsEquip(ArtifactManager::Instance().GetArtifactEquipType()));
}
