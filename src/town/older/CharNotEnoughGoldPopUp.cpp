/*
 * Writes one fixed sentence into the label, with no lookup by text key.
 */
#include "town/older/CharNotEnoughGoldPopUp.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"

DEFINE_COMPONENT(CharNotEnoughGoldPopUp, notEnoughLabel)

void CharNotEnoughGoldPopUp::SetInfo()
{
    notEnoughLabel->SetText("골드가 부족합니다.");
}
