/*
 * Sells a slot in two steps. OnGoldOpen closes this popup, checks the gold and asks for
 * confirmation with the price; OpenGold checks again and has ArtifactController open the slot,
 * passing on both callbacks. The number from SetInfo decides price and slot through both steps, so
 * SetInfo must come before the button is pressed.
 */
#include "town/artifacts/ArtifactSlotOpenPopup.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/popups/Alerts.h"
#include "gamestate/artifacts/ArtifactController.h"

DEFINE_COMPONENT(ArtifactSlotOpenPopup, goldOpenButton, priceLabel, scriptLabel, slotNum)

void ArtifactSlotOpenPopup::OnCreate()
{
    Base::OnCreate();
    goldOpenButton->onClick.Add(Bind(&ArtifactSlotOpenPopup::OnGoldOpen));
}

void ArtifactSlotOpenPopup::SetInfo(int num, Action<> spriteChange, Action<> charInfoRefreshUI)
{
    slotNum = num;
    OnSpriteChange = std::move(spriteChange);
    OnCharInfoRefreshUI = std::move(charInfoRefreshUI);
    scriptLabel->SetText(TextOf("CHAR_POPUP_SLOTOPEN"));
    priceLabel->SetText(ToText(Price()));
}

int ArtifactSlotOpenPopup::Price() const
{
    const auto& constants = *ConfigManager::Instance().Option();
    // Slots count from 0: number 1 is the second slot and costs slot2OpenGold, number 2 the third
    // and costs slot3OpenGold.
    return slotNum == 1 ? constants.slot2OpenGold : constants.slot3OpenGold;
}

bool ArtifactSlotOpenPopup::IsGoldShort() const
{
    return ArtifactController().IsEnoughSlotOpen(slotNum) == MVError::NotEnoughCurrency;
}

void ArtifactSlotOpenPopup::OnGoldOpen()
{
    Hide();
    if (IsGoldShort())
        ShowAlert(AlertPath::BasicAlert, "CHAR_LVUP_NEEDGOLD_DES");
    else
        ShowConfirm(AlertPath::BasicPopUp, TextOf("CHAR_POPUP_OPENGOLD", Price()), {},
                    Bind(&ArtifactSlotOpenPopup::OpenGold));
}

void ArtifactSlotOpenPopup::OpenGold()
{
    // The gold is read anew, since it may have been spent while the confirmation stood open.
    if (IsGoldShort())
        ShowAlert(AlertPath::BasicPopUp, "CHAR_LVUP_NEEDGOLD_DES");
    else
        ArtifactController().SlotOpen(slotNum, OnSpriteChange, OnCharInfoRefreshUI);
}
