/*
 * Lists the player's artifacts as icons, shows the selected one in detail, and equips it or raises
 * its level. SetArtifactInfo moves the selection, and RefreshUI redraws the icons and details from
 * it. Equipping and levelling run as chains of callbacks through the controller, and after a
 * change RefreshOpener runs the two actions that the opener gave to SetInfo, so its slot pictures
 * follow.
 */
#include "town/artifacts/ArtifactInventoryView.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "foundation/popups/Alerts.h"
#include "foundation/widgets/RefillGrid.h"
#include "town/artifacts/ArtifactDisplay.h"
#include "town/artifacts/ArtifactInvenSlot.h"
#include "town/artifacts/ArtifactLevelUpCompletePopUp.h"
#include "town/artifacts/ArtifactLevelUpPopUp.h"

DEFINE_COMPONENT(ArtifactInventoryView, equipBtn, levelUpBtn, maxLevelBtn, levelLabel, goldLabel, artifactSprite,
                 scrollView, gridView, slider, lvUpCountLabel, levelUpGuage, itemNameLabel, effectLabel,
                 effectScriptLabel, ItemDetail, emptyNotice, selectedItemId, LastSelectedObj)

void ArtifactInventoryView::OnCreate()
{
    Base::OnCreate();
    equipBtn->onClick.Add(Bind(&ArtifactInventoryView::OnEquipArtifact));
    levelUpBtn->onClick.Add(Bind(&ArtifactInventoryView::OnLvUpArtifact));
}

void ArtifactInventoryView::SetInfo(Action<> setSprite, Action<> charInfoSlot)
{
    OnSetSlotSprite = std::move(setSprite);
    OnCharInfoSlotSprite = std::move(charInfoSlot);
}

void ArtifactInventoryView::OnEnable()
{
    Base::OnEnable();
    // 0 stands for no selection, which lets CreateItemSlot choose the first icon.
    selectedItemId = 0;
    CreateItemSlot();
    RefreshUI();
}

const ArtifactData& ArtifactInventoryView::Selected() const
{
    // Needs selectedItemId to name an existing artifact. RefreshUI returns before calling this
    // when the list is empty.
    return *ArtifactManager::Instance().GetArtifact(selectedItemId);
}

void ArtifactInventoryView::CreateItemSlot()
{
    // Forgotten before the grid is refilled, so that SetArtifactInfo does not unmark an icon from
    // the earlier filling.
    LastSelectedObj = nullptr;
    const auto fill = [this](ArtifactInvenSlot& icon, const ArtifactData* artifact) {
        const int id = artifact->IdNum();
        icon.SetSelected(false);
        // Set replaces the handler where Add would stack another one on an icon that is filled
        // again. The id is captured by value, so a click does not depend on the artifact pointer.
        icon.Get<Button>()->onClick.Set(Bind([this, id, &icon] {
            SetArtifactInfo(id, icon);
            RefreshUI();
        }));
        // With no selection and ids 7 and 9, the first icon sets selectedItemId to 7, so 9 no
        // longer matches. On a refill with 9 selected, 9 is marked again.
        if (selectedItemId == 0 || selectedItemId == id)
            SetArtifactInfo(id, icon);
    };
    RefillGrid<ArtifactInvenSlot>(*gridView, ArtifactInvenSlot::Path, artifactController.GetAcquiredArtifactData(),
                                  fill);
    scrollView->ResetPosition();
}

void ArtifactInventoryView::SetArtifactInfo(int id, ArtifactInvenSlot& icon)
{
    // The old mark goes before the new one is set, so tapping the selected icon again leaves it
    // marked.
    if (LastSelectedObj)
        LastSelectedObj->SetSelected(false);
    LastSelectedObj = &icon;
    icon.SetSelected(true);
    selectedItemId = id;
}

void ArtifactInventoryView::RefreshUI()
{
    const std::vector<const ArtifactData*> owned = artifactController.GetAcquiredArtifactData();
    // The shop opens over this list, and its boxes add to it.
    if (std::ssize(owned) != gridView->GetObject().ChildCount())
        CreateItemSlot();
    // Collected after a possible refill, which may have changed the icons.
    const std::vector<ArtifactInvenSlot*> icons = gridView->GetObject().GetAllInChildren<ArtifactInvenSlot>();
    ItemDetail->SetActive(!icons.empty());
    emptyNotice->SetActive(icons.empty());
    if (icons.empty())
        return;
    // Icons and artifacts are paired by position, so the grid has to keep the order of
    // GetAcquiredArtifactData.
    for (std::size_t i = 0; i < icons.size(); ++i)
        icons[i]->SetInfo(*owned.at(i));

    const ArtifactData& artifact = Selected();
    artifactSprite->SetSprite(artifact.ResName());
    ArtifactCaptions{*itemNameLabel, *levelLabel, *effectLabel, *effectScriptLabel}.Show(artifact);
    goldLabel->SetText(ToText(artifactController.GetArtifactLvUpGold(selectedItemId)));
    PiecesGauge{*lvUpCountLabel, *slider, *levelUpGuage}.Show(artifact);
    ShowLevelUpButton(artifact, *levelUpBtn, *maxLevelBtn);
    equipBtn->SetEnabled(!artifact.IsEquip(artifactController.GetArtifactEquipType()));
}

void ArtifactInventoryView::RefreshOpener()
{
    OnSetSlotSprite();
    OnCharInfoSlotSprite();
}

void ArtifactInventoryView::OnEquipArtifact()
{
    // In the TOMB set, an artifact whose IsAvailableTomb is 0 is equipped only after the player
    // confirms.
    if (artifactController.GetArtifactEquipType() == ArtifactEquipType::TOMB && Selected().IsAvailableTomb() == 0)
        ShowConfirm(AlertPath::BasicPopUp, "ARTIFACT_TOMB_NOACT", {}, Bind(&ArtifactInventoryView::Equip));
    else
        Equip();
}

void ArtifactInventoryView::Equip()
{
    // Keeps a second tap from sending another request while this one runs; RefreshUI decides the
    // button's state anew.
    equipBtn->SetEnabled(false);
    const int slot = ArtifactController::SelectedSlot();
    // An occupied slot is emptied first, and ChangeEquipOnChange then equips the selected
    // artifact. A free slot takes it directly.
    if (artifactController.GetSlotData(slot).IsEquip())
        artifactController.UnEquipArtifact(slot, Bind(&ArtifactInventoryView::ChangeEquipOnChange));
    else
        artifactController.EquipArtifact(selectedItemId, slot, Bind(&ArtifactInventoryView::EquipOnChange));
}

void ArtifactInventoryView::ChangeEquipOnChange()
{
    RefreshOpener();
    LastSelectedObj->EquipUI(true);
    artifactController.EquipArtifact(selectedItemId, ArtifactController::SelectedSlot(),
                                     Bind(&ArtifactInventoryView::EquipOnChange));
}

void ArtifactInventoryView::EquipOnChange()
{
    RefreshOpener();
    Hide();
}

void ArtifactInventoryView::OnLvUpArtifact()
{
    // The popup gets the level-up request as its action, so nothing is sent from here.
    ArtifactLevelUpPopUp::Offer(selectedItemId, Bind(&ArtifactInventoryView::ArtifactLvUpComplete));
}

void ArtifactInventoryView::ArtifactLvUpComplete()
{
    artifactController.ArtifactLevelUp(selectedItemId, Bind(&ArtifactInventoryView::ArtifactLvUpCompletePopUp));
}

void ArtifactInventoryView::ArtifactLvUpCompletePopUp()
{
    ArtifactLevelUpCompletePopUp::Open(selectedItemId);
    // The new level alters this list's icon, gauge and gold cost, and the opener's pictures are
    // refreshed after it.
    RefreshUI();
    RefreshOpener();
}
