/*
 * Shows one artifact from a box, and lifts its own panel by a fixed step to lie over the screens
 * below.
 */
#include "town/boxes/ArtifactOpenResultPopUp.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/Texts.h"
#include "gamestate/shop/GambleResultData.h"
#include "town/artifacts/ArtifactDisplay.h"

namespace {
constexpr int DepthRaise = 1000;
}

DEFINE_COMPONENT(ArtifactOpenResultPopUp, artifactSprite, artifactNameLabel, artifactLevelLabel, artifactCountLaebl,
                 artifactAmountLabel, lvUpArrowSprite, artifactSlider, newPanel)

void ArtifactOpenResultPopUp::SetInfo(const GambleResultData& uiData, int needCount)
{
    Panel& panel = *Get<Panel>();
    // The step is added to the present depth: 20 becomes 1020, and a second SetInfo on the same
    // popup would make it 2020.
    panel.SetDepth(panel.Depth() + DepthRaise);
    artifactSprite->SetSprite(uiData.ResName);
    artifactNameLabel->SetText(TextOf(uiData.Name));
    artifactLevelLabel->SetText(UpgradeLevelText(uiData.Level));
    artifactAmountLabel->SetText(Format("x{0}", uiData.Count));
    newPanel->SetActive(!uiData.IsAcquipred);
    // The gauge sets all the pieces now owned against the need, whereas the amount label above
    // shows only what this box gave.
    PiecesGauge{*artifactCountLaebl, *artifactSlider, *lvUpArrowSprite}.Show(uiData.SumCount, needCount);
    PlayResultSound();
}
