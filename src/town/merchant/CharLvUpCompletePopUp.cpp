/*
 * Fills the popup from one AbilityDisplay made for the upgraded ability, which supplies the
 * emblem, description, unit and value text; the level text comes from UpgradeLevelText, and the
 * result sound plays on each call, after the labels are set.
 */
#include "town/merchant/CharLvUpCompletePopUp.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/sound/SoundManager.h"
#include "town/artifacts/ArtifactDisplay.h"
#include "town/merchant/AbilityDisplay.h"

DEFINE_COMPONENT(CharLvUpCompletePopUp, scriptLabel, levelLabel, valueLabel, levelUpScriptLabel, statNameLabel, emblem)

void CharLvUpCompletePopUp::SetInfo(int level, float value, CharLevelUpType type)
{
    const AbilityDisplay ability(type);
    emblem->SetSprite(ability.Emblem());
    levelLabel->SetText(UpgradeLevelText(level));
    levelUpScriptLabel->SetText(ability.Description());
    statNameLabel->SetText(ability.Unit());
    valueLabel->SetText(ability.Value(value));
    PlayResultSound();
}
