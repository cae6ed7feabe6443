/*
 * Presents an ability upgrade as a comparison of current and next level, with its price. SetInfo
 * stores the purchase as the base popup's deed and takes the ability's wording, emblem and value
 * format from AbilityDisplay. The button then reaches that deed through Agree, so nothing is
 * bought in this class itself.
 */
#include "town/merchant/CharLevelPopUpView.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gamestate/merchant/CharUpGradeUIData.h"
#include "town/artifacts/ArtifactDisplay.h"
#include "town/merchant/AbilityDisplay.h"

DEFINE_COMPONENT(CharLevelPopUpView, curLvLabel, nextLvLabel, curValue, nextValue, levelUpScript, levelUpButton,
                 lvupGoldLabel, titleLabel, selectedStatLabel, emblem)

void CharLevelPopUpView::OnCreate()
{
    Base::OnCreate();
    levelUpButton->onClick.Add(Bind(&CharLevelPopUpView::LevelUp));
}

void CharLevelPopUpView::SetInfo(const CharUpGradeUIData& uiData, Action<> levelUp)
{
    SetDeed(std::move(levelUp));
    const AbilityDisplay ability(uiData.Type);
    titleLabel->SetText(ability.Header());
    emblem->SetSprite(ability.Emblem());
    levelUpScript->SetText(ability.Description());
    curLvLabel->SetText(UpgradeLevelText(uiData.CurLevel));
    nextLvLabel->SetText(UpgradeLevelText(uiData.NextLevel));
    curValue->SetText(ability.Value(uiData.CurValue));
    nextValue->SetText(ability.Value(uiData.NextValue));
    // Each caption label gets the same unit, as both values measure one ability.
    for (const Ref<Label>& caption : selectedStatLabel)
        caption->SetText(ability.Unit());
    lvupGoldLabel->SetText(ToText(uiData.LvUpGold));
}

void CharLevelPopUpView::LevelUp()
{
    Agree();
}
