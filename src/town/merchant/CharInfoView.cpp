/*
 * Runs the merchant screen: it draws ability levels and artifact slots from two controllers and
 * turns taps into popups. A level-up passes from OfferLevelUp through the offer popup to
 * CharLevelUp, then to UpgradeCompletePopUp, which redraws the screen and shows the result.
 * charLevelUpType carries the chosen ability across those steps. Artifact screens get callbacks
 * that redraw just the selected slot, whose number is kept by ArtifactController rather than here.
 * A quest may be attached after opening, and UpgradeDone then closes the screen once it is
 * fulfilled.
 */
#include "town/merchant/CharInfoView.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/popups/Alerts.h"
#include "foundation/widgets/UIButtonEx.h"
#include "gamestate/quests/QuestController.h"
#include "town/artifacts/ArtifactDisplay.h"
#include "town/artifacts/ArtifactInfoView.h"
#include "town/artifacts/ArtifactInventoryView.h"
#include "town/artifacts/ArtifactSlotOpenPopup.h"
#include "town/artifacts/ArtifactToopTipView.h"
#include "town/merchant/AbilityDisplay.h"
#include "town/merchant/CharLevelPopUpView.h"
#include "town/merchant/CharLvUpCompletePopUp.h"

DEFINE_COMPONENT(CharInfoView, hpLvLabel, hpLabel, spdLvLabel, spdLabel, saleBonusLabel, potionLabel, saleBonusLvLabel,
                 potionLvLabel, hPLvUpButton, spdLvUpButton, saleBonusLvUpButton, potionLvUpButton, hpMaxLvButton,
                 spdMaxLvButton, saleBonusMaxLvButton, potionMaxLvButton, ToggleNormalButton, ToggleTombButton,
                 ToggleNomalOnSprite, ToggleTombOnSprite, artifactToopTip, artifactPopUpButton, artifactButton,
                 artifactSprite, charLevelUpType)

void CharInfoView::OnCreate()
{
    Base::OnCreate();
    for (const AbilityRow& row : AbilityRows()) {
        // Copied so that the listeners capture a value; the row belongs to a temporary array that
        // is gone after the loop.
        const CharLevelUpType type = row.type;
        row.levelUp.onClick.Add(Bind([this, type] { OfferLevelUp(type); }));
        row.maxLevel.onClick.Add(
            [type] { ShowAlert(AlertPath::BasicAlert, "COM_00004", AbilityDisplay(type).Header()); });
    }
    // artifactButton and artifactSprite need at least SlotCount entries each, since at() throws
    // beyond the end.
    for (int n = 0; n < artifactController.SlotCount(); ++n) {
        UIButtonEx& slot = *artifactButton.at(n);
        slot.onClick.Add(Bind([this, n] { OnSlotClick(n); }));
        slot.onPressed.Add(Bind([this, n] { ShowToolTip(n); }));
        slot.onReleased.Add(Bind(&CharInfoView::HideToolTip));
    }
    artifactPopUpButton->onClick.Add(Bind(&CharInfoView::OpenArtifactPanel));
    ToggleNormalButton->onClick.Add(Bind([this] { ChooseSet(ArtifactEquipType::NORMAL); }));
    ToggleTombButton->onClick.Add(Bind([this] { ChooseSet(ArtifactEquipType::TOMB); }));
}

void CharInfoView::OnEnable()
{
    Base::OnEnable();
    // Drops the quest of an earlier visit, so SetQuestFootStep has to be called after the screen
    // is enabled.
    questFootStep.reset();
    ToggleOnChange(artifactController.GetArtifactEquipType());
    SetCharInfoUI();
}

void CharInfoView::SetQuestFootStep(const QuestUIData& questData, QuestType type)
{
    questFootStep = questData;
    if (type == QuestType::ArtifactEquipCheck)
        OpenArtifactPanel();
}

void CharInfoView::UpgradeDone()
{
    // Without an attached quest the screen stays open after an upgrade.
    if (questFootStep && QuestController().IsQuestDataClear(questFootStep->RequestID))
        Hide();
}

// Ties each ability to its level label and its two buttons, so that OnCreate and SetCharInfoUI can
// treat all four alike. The rows hold references to the widgets, not copies, and are built anew on
// each call.
std::array<CharInfoView::AbilityRow, 4> CharInfoView::AbilityRows() const
{
    return {{{CharLevelUpType::HP, *hpLvLabel, *hPLvUpButton, *hpMaxLvButton},
             {CharLevelUpType::SPEED, *spdLvLabel, *spdLvUpButton, *spdMaxLvButton},
             {CharLevelUpType::SALEBONUS, *saleBonusLvLabel, *saleBonusLvUpButton, *saleBonusMaxLvButton},
             {CharLevelUpType::POTIONMAX, *potionLvLabel, *potionLvUpButton, *potionMaxLvButton}}};
}

void CharInfoView::SetCharInfoUI()
{
    HideToolTip();
    for (const AbilityRow& row : AbilityRows()) {
        // A price of 0 stands for the highest level. The level-up button then gives way to the one
        // that only raises an alert.
        const bool isHighest = charController.GetLevelUpGold(row.type) == 0;
        row.level.SetText(UpgradeLevelText(CharManager::Instance().LevelOf(row.type)));
        row.levelUp.SetActive(!isHighest);
        row.maxLevel.SetActive(isHighest);
    }
    saleBonusLabel->SetText(
        Format("[F4E1ADFF]{0}[-]       +{1}%", TextOf("CHAR_SALEBONUS"), charController.SaleBonus()));
    potionLabel->SetText(Format("[F4E1ADFF]{0}[-]     {1}", TextOf("CHAR_POTIONMAX"), charController.Potion()));
    SetHpSpdUI();
    ArtifactSlotUI();
}

void CharInfoView::SetHpSpdUI()
{
    // The artifact bonus is shown beside the value in its own colour, not added to it: 120 and 15
    // read as "120 + 15".
    constexpr std::string_view WithBonus = "{0} + [00DFFFFF]{1}[-]";
    hpLabel->SetText(Format(WithBonus, charController.HP(), artifactController.HPBonus()));
    spdLabel->SetText(Format(WithBonus, charController.Speed(), artifactController.SPDBonus()));
}

void CharInfoView::OfferLevelUp(CharLevelUpType type)
{
    PlaySoundCloseButton();
    // Stored before the offer opens, because CharLevelUp takes no argument and reads the ability
    // from here when the player agrees.
    charLevelUpType = type;
    const std::optional<CharUpGradeUIData> offer = charController.GetUpgradeUIData(type);
    if (!offer)
        return;
    if (auto* popup = Create<CharLevelPopUpView>(CharLevelPopUpView::Path))
        popup->SetInfo(*offer, Bind(&CharInfoView::CharLevelUp));
}

void CharInfoView::CharLevelUp()
{
    // Checked at the moment of purchase, so having seen an offer is not enough; only Success
    // reaches the upgrade. The screen is redrawn by the callback, not here.
    switch (charController.CharPossibleLevelUp(charLevelUpType)) {
    case MVError::NotEnoughCurrency: AlertLevelUpNeedsGold(); break;
    case MVError::MaxLevel: ShowAlert(AlertPath::BasicAlert, "COM_MAXLEVEL"); break;
    case MVError::Success:
        charController.UpgradeMerchat(Bind(&CharInfoView::UpgradeCompletePopUp), charLevelUpType);
        break;
    default: break;
    }
}

void CharInfoView::UpgradeCompletePopUp(int level, CharLevelUpType type)
{
    SetCharInfoUI();
    if (auto* popup = Create<CharLvUpCompletePopUp>(CharLvUpCompletePopUp::Path, Bind(&CharInfoView::UpgradeDone)))
        popup->SetInfo(level, charController.GetStat(level, type), type);
}

void CharInfoView::ChooseSet(ArtifactEquipType set)
{
    // Nothing is redrawn here; the controller receives ToggleOnChange as its callback, and the
    // sprites and slots follow from that.
    artifactController.ToggleArtifactType(set, Bind(&CharInfoView::ToggleOnChange));
}

void CharInfoView::ToggleOnChange(ArtifactEquipType set)
{
    const bool isTomb = set == ArtifactEquipType::TOMB;
    ToggleNomalOnSprite->SetActive(!isTomb);
    ToggleTombOnSprite->SetActive(isTomb);
    // Only the button of the other set is shown, while the current set has its "on" sprite, so the
    // active set cannot be picked again.
    ToggleNormalButton->SetActive(isTomb);
    ToggleTombButton->SetActive(!isTomb);
    ArtifactSlotUI();
    SetHpSpdUI();
}

void CharInfoView::ArtifactSlotUI()
{
    for (int n = 0; n < artifactController.SlotCount(); ++n) {
        const ArtifactSlotData& slot = artifactController.GetSlotData(n);
        artifactButton.at(n)->SetNormalSprite(SlotBackground(slot));
        artifactSprite.at(n)->SetSprite(SlotPicture(slot));
    }
}

void CharInfoView::SlotSpriteItemChange()
{
    // The slot is read when the callback runs, so it follows whatever slot is selected by then.
    const int n = ArtifactController::SelectedSlot();
    artifactSprite.at(n)->SetSprite(SlotPicture(artifactController.GetSlotData(n)));
    // A changed artifact can alter the HP and speed bonuses, which a changed socket background
    // does not need.
    SetHpSpdUI();
}

void CharInfoView::SlotSpriteBgChange()
{
    const int n = ArtifactController::SelectedSlot();
    artifactButton.at(n)->SetNormalSprite(SlotBackground(artifactController.GetSlotData(n)));
}

void CharInfoView::OpenArtifactPanel()
{
    PlaySoundCloseButton();
    if (auto* panel = Create<ArtifactInfoView>(ArtifactInfoView::Path))
        panel->SetInfo(Bind(&CharInfoView::SlotSpriteBgChange), Bind(&CharInfoView::SlotSpriteItemChange));
}

void CharInfoView::OnSlotClick(int n)
{
    // Set before any popup opens, since the slot callbacks take no number and ask for the selected
    // slot.
    ArtifactController::SetSelectedSlot(n);
    // Tests slot 0, whichever slot was tapped. While slot 0 is closed, a tap on slot 2 leads to
    // the alert for 2 and not to an offer to open it.
    if (artifactController.IsSlotOpen(0))
        ArtifactSlotOpen(n);
    else
        AlertSlotsLocked(n);
}

void CharInfoView::ArtifactSlotOpen(int n)
{
    switch (artifactController.GetSlotData(n).SlotType()) {
    case ArtifactSlotType::NOTEQUIP:
        if (auto* list = Create<ArtifactInventoryView>(ArtifactInventoryView::Path))
            list->SetInfo(Bind(&CharInfoView::SlotSpriteItemChange), {});
        break;
    case ArtifactSlotType::CLOSESLOT:
        if (auto* offer = Create<ArtifactSlotOpenPopup>(ArtifactSlotOpenPopup::Path))
            offer->SetInfo(n, Bind(&CharInfoView::SlotSpriteBgChange), {});
        break;
    // A slot of any other type does nothing on a click.
    default: break;
    }
}

void CharInfoView::ShowToolTip(int n)
{
    // A slot without an artifact has no data, so pressing it shows no tooltip.
    if (const ArtifactData* artifact = artifactController.GetSlotData(n).Data()) {
        artifactToopTip->SetActive(true);
        artifactToopTip->Get<ArtifactToopTipView>()->SetInfo(*artifact);
    }
}
