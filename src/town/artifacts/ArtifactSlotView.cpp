/*
 * Draws one artifact slot and carries out its buttons. RefreshUI is the centre: it looks the slot
 * up in ArtifactController by slotNum and switches the widgets to suit a locked, empty or filled
 * slot, and the actions run it again through callbacks when they are done. The handlers that
 * change the slot first store slotNum as the controller's selected slot, which the artifact list
 * relies on. SetInfo supplies the number and the two outward callbacks, so it must come before any
 * tap.
 */
#include "town/artifacts/ArtifactSlotView.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "foundation/text/Texts.h"
#include "town/artifacts/ArtifactDisplay.h"
#include "town/artifacts/ArtifactInventoryView.h"
#include "town/artifacts/ArtifactLevelUpCompletePopUp.h"
#include "town/artifacts/ArtifactLevelUpPopUp.h"
#include "town/artifacts/ArtifactSlotOpenPopup.h"

DEFINE_COMPONENT(ArtifactSlotView, lvUpButton, lvUpMaxButton, equipArtifactButton, openSlotButton, removeArtifactButton,
                 inventoryButton, artifactBgSprite, artifactSprite, levelLabel, itemNameLabel, itemEffectLabel,
                 itemScriptLabel, lvupGoldLabel, openScriptLabel, equipScriptLabel, countSlider, DesBgSprite,
                 NameLevelSprite, lvUpCountLabel, lvUpArrowSprite, slotNum)

void ArtifactSlotView::OnCreate()
{
    lvUpButton->onClick.Add(Bind(&ArtifactSlotView::OnLevelUp));
    equipArtifactButton->onClick.Add(Bind(&ArtifactSlotView::OnEquipArtifact));
    openSlotButton->onClick.Add(Bind(&ArtifactSlotView::OnOpenSlot));
    removeArtifactButton->onClick.Add(Bind(&ArtifactSlotView::OnUnEquipArtifact));
    inventoryButton->onClick.Add(Bind(&ArtifactSlotView::OnOpenInven));
}

void ArtifactSlotView::SetInfo(const ArtifactSlotData& data, Action<> bgChange, Action<> itemChange)
{
    OnCharInfoArtiSlotBg = std::move(bgChange);
    OnCharInfoArtSlotItem = std::move(itemChange);
    // Only the number is kept. Slot() looks the data up on each use, so RefreshUI sees later
    // changes, but the number has to be set before it runs.
    slotNum = data.SlotNum();
    RefreshUI();
}

void ArtifactSlotView::RefreshUI()
{
    const ArtifactSlotData& slot = Slot();
    artifactBgSprite->SetSprite(SlotBackground(slot));
    artifactSprite->SetSprite(SlotPicture(slot));
    inventoryButton->SetActive(slot.IsOpen());

    openSlotButton->SetActive(!slot.IsOpen());
    openScriptLabel->SetActive(!slot.IsOpen());
    openScriptLabel->SetText(TextOf("ARTIFACT_SLOTOPEN"));

    const bool isEmpty = slot.SlotType() == ArtifactSlotType::NOTEQUIP;
    equipArtifactButton->SetActive(isEmpty);
    equipScriptLabel->SetActive(isEmpty);
    equipScriptLabel->SetText(TextOf("ARTIFACT_EMPTY"));

    removeArtifactButton->SetActive(slot.IsEquip());
    NameLevelSprite->SetActive(slot.IsEquip());
    DesBgSprite->SetActive(slot.IsEquip());
    if (slot.IsEquip()) {
        SetArtifactUI(*slot.Data());
    } else {
        // For a filled slot SetArtifactUI sets these two buttons. Without this branch, the button
        // of an artifact that has just been taken off would stay on screen.
        lvUpButton->SetActive(false);
        lvUpMaxButton->SetActive(false);
    }
}

void ArtifactSlotView::SetArtifactUI(const ArtifactData& artifact)
{
    ArtifactCaptions{*itemNameLabel, *levelLabel, *itemEffectLabel, *itemScriptLabel}.Show(artifact);
    lvupGoldLabel->SetText(ToText(artifactController.GetArtifactLvUpGold(artifact.IdNum())));
    PiecesGauge{*lvUpCountLabel, *countSlider, *lvUpArrowSprite}.Show(artifact);
    ShowLevelUpButton(artifact, *lvUpButton, *lvUpMaxButton);
}

void ArtifactSlotView::OnOpenSlot()
{
    // Slot 0 has to be open before the purchase is offered; until then a tap gives just an alert.
    if (!artifactController.IsSlotOpen(0)) {
        AlertSlotsLocked(slotNum);
        return;
    }
    ArtifactController::SetSelectedSlot(slotNum);
    // Buying changes the slot's background and not its item, so the opener's background action
    // goes along here, and the item action with the other handlers.
    if (auto* offer = MonoPopupBehaviour::Create<ArtifactSlotOpenPopup>(ArtifactSlotOpenPopup::Path))
        offer->SetInfo(slotNum, Bind(&ArtifactSlotView::RefreshUI), OnCharInfoArtiSlotBg);
}

void ArtifactSlotView::OnOpenInven()
{
    ArtifactController::SetSelectedSlot(slotNum);
    // The list can raise any artifact, also one that a neighbouring slot shows.
    const auto refreshAllSlots = [this] {
        // The search starts at the parent, so it reaches this slot as well as its neighbours.
        for (ArtifactSlotView* view : GetObject().Parent()->GetAllInChildren<ArtifactSlotView>())
            view->RefreshUI();
    };
    if (auto* list = MonoPopupBehaviour::Create<ArtifactInventoryView>(ArtifactInventoryView::Path))
        list->SetInfo(Bind(refreshAllSlots), OnCharInfoArtSlotItem);
}

void ArtifactSlotView::OnUnEquipArtifact()
{
    ArtifactController::SetSelectedSlot(slotNum);
    artifactController.UnEquipArtifact(slotNum, Bind(&ArtifactSlotView::OnUnEquipChange));
}

void ArtifactSlotView::OnUnEquipChange()
{
    RefreshUI();
    OnCharInfoArtSlotItem();
}

void ArtifactSlotView::OnLevelUp()
{
    ArtifactController::SetSelectedSlot(slotNum);
    // First of three steps: the offer runs ArtifactLvUpComplete when the player agrees, and the
    // controller then runs ArtifactLvUpCompletePopUp. Data() can be dereferenced because RefreshUI
    // hides the button unless the slot is filled.
    ArtifactLevelUpPopUp::Offer(Slot().Data()->IdNum(), Bind(&ArtifactSlotView::ArtifactLvUpComplete));
}

void ArtifactSlotView::ArtifactLvUpComplete()
{
    // Despite the method's name, the level has not changed yet; this call asks for it. The slot is
    // looked up again, so one that has been emptied since the offer asks for nothing.
    if (const ArtifactData* artifact = Slot().Data())
        artifactController.ArtifactLevelUp(artifact->IdNum(), Bind(&ArtifactSlotView::ArtifactLvUpCompletePopUp));
}

void ArtifactSlotView::ArtifactLvUpCompletePopUp()
{
    if (const ArtifactData* artifact = Slot().Data())
        ArtifactLevelUpCompletePopUp::Open(artifact->IdNum());
    // Runs even if the slot has been emptied meanwhile, so that this view and the opener's still
    // follow the state.
    RefreshUI();
    OnCharInfoArtSlotItem();
}
