#include "town/artifacts/ArtifactToopTipView.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "foundation/text/Texts.h"
#include "gamestate/artifacts/ArtifactData.h"
#include "town/artifacts/ArtifactDisplay.h"

DEFINE_COMPONENT(ArtifactToopTipView, itemNameLabel, itemLevelLabel, artifactCountLabel, slider, itemSprite,
                 effectLabel, effectScriptLabel, lvupArrowObj)

void ArtifactToopTipView::SetInfo(const ArtifactData& data)
{
    itemNameLabel->SetText(TextOf(data.Name()));
    itemLevelLabel->SetText(UpgradeLevelText(data.Level()));
    itemSprite->SetSprite(data.ResName());
    effectLabel->SetText(TextOf(data.Effect()));
    effectScriptLabel->SetText(EffectDescription(data));
    PiecesGauge{*artifactCountLabel, *slider, *lvupArrowObj}.Show(data);
}
