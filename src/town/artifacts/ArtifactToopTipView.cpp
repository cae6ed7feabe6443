/*
 * Fills the card with one artifact in a single pass, using the same caption and gauge helpers as
 * the artifact slots, and stores nothing, so a later change shows only after another SetInfo.
 */
#include "town/artifacts/ArtifactToopTipView.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "gamestate/artifacts/ArtifactData.h"
#include "town/artifacts/ArtifactDisplay.h"

DEFINE_COMPONENT(ArtifactToopTipView, itemNameLabel, itemLevelLabel, artifactCountLabel, slider, itemSprite,
                 effectLabel, effectScriptLabel, lvupArrowObj)

void ArtifactToopTipView::SetInfo(const ArtifactData& data)
{
    itemSprite->SetSprite(data.ResName());
    ArtifactCaptions{*itemNameLabel, *itemLevelLabel, *effectLabel, *effectScriptLabel}.Show(data);
    PiecesGauge{*artifactCountLabel, *slider, *lvupArrowObj}.Show(data);
}
