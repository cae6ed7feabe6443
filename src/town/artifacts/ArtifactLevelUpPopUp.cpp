/*
 * Asks for consent before an artifact is raised. Offer checks first and creates the popup only on
 * a verdict of Success; SetInfo then hands the caller's action to the base as its deed and fills
 * the labels, and the button passes on to Agree. Nothing is paid or raised here: that is left to
 * the action.
 */
#include "town/artifacts/ArtifactLevelUpPopUp.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "foundation/text/Texts.h"
#include "gamestate/artifacts/ArtifactController.h"
#include "town/artifacts/ArtifactDisplay.h"

DEFINE_COMPONENT(ArtifactLevelUpPopUp, itemSprite, itemLabel, levelLabel, itemEffectLabel, curLevelLabel,
                 nextLevelLabel, curValueLabel, nextValueLabel, lvUpGoldLabel, artifactEffectLabel, LvUpButton,
                 levelUpGuage, lvUpslider, lvUpLabel)

void ArtifactLevelUpPopUp::Offer(int idNum, Action<> levelUp)
{
    const ArtifactController artifacts;
    const MVError verdict = artifacts.LevelUpPossible(idNum);
    // Short gold is the one refusal that is explained. It then leaves through the return below,
    // like the other refusals, which end there without a word.
    if (verdict == MVError::NotEnoughCurrency)
        AlertLevelUpNeedsGold();
    if (verdict != MVError::Success)
        return;
    if (auto* popup = Create<ArtifactLevelUpPopUp>(Path))
        popup->SetInfo(artifacts.GetLvUpUIData(idNum), std::move(levelUp), idNum);
}

void ArtifactLevelUpPopUp::OnCreate()
{
    Base::OnCreate();
    LvUpButton->onClick.Add(Bind(&ArtifactLevelUpPopUp::OnLevelUp));
}

void ArtifactLevelUpPopUp::SetInfo(const ArtifactLvUpUIData& uiData, Action<> levelUp, int idNum)
{
    SetDeed(std::move(levelUp));
    itemSprite->SetSprite(uiData.ResName);
    itemLabel->SetText(TextOf(uiData.ItemName));
    itemEffectLabel->SetText(TextOf(uiData.EffectName));
    levelLabel->SetText(UpgradeLevelText(uiData.Level));
    curLevelLabel->SetText(UpgradeLevelText(uiData.Level));
    nextLevelLabel->SetText(UpgradeLevelText(uiData.NextLevel));
    curValueLabel->SetText(ToText(uiData.CurValue));
    nextValueLabel->SetText(ToText(uiData.NextValue));
    lvUpGoldLabel->SetText(ToText(uiData.LvUpGold));
    // Each label in the list gets the same caption, so the prefab decides how many there are.
    for (const Ref<Label>& caption : artifactEffectLabel)
        caption->SetText(TextOf(uiData.lvUpScript));
    PiecesGauge{*lvUpLabel, *lvUpslider, *levelUpGuage}.Show(*ArtifactManager::Instance().GetArtifact(idNum));
}

void ArtifactLevelUpPopUp::OnLevelUp()
{
    Agree();
}
