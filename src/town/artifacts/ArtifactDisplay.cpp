/*
 * Turns artifact and slot data into the texts, sprites and button states that several screens
 * share. Nothing is kept here: ArtifactCaptions and PiecesGauge only refer to labels and bars of
 * the calling view, so callers build one on the spot, call Show and drop it.
 */
#include "town/artifacts/ArtifactDisplay.h"

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/popups/Alerts.h"
#include "gamestate/artifacts/ArtifactController.h"
#include "gamestate/shop/ShopController.h"

std::string UpgradeLevelText(int level)
{
    return TextOf("GAME_CHAR_20001") + ToText(level);
}

std::string EffectDescription(const ArtifactData& artifact)
{
    return TextOf(artifact.EffectScript(), artifact.Stat());
}

std::string_view SlotBackground(const ArtifactSlotData& slot)
{
    return slot.IsOpen() ? "Af_ItemBg" : "Af_ItemBg_locked";
}

std::string_view SlotPicture(const ArtifactSlotData& slot)
{
    // An empty slot has no artifact to point to and gets the blank picture.
    if (const ArtifactData* artifact = slot.Data())
        return artifact->ResName();
    return "item_blank";
}

void ArtifactCaptions::Show(const ArtifactData& artifact) const
{
    name.SetText(TextOf(artifact.Name()));
    level.SetText(UpgradeLevelText(artifact.Level()));
    effect.SetText(TextOf(artifact.Effect()));
    description.SetText(EffectDescription(artifact));
}

void PiecesGauge::Show(int held, int needed) const
{
    count.SetText(Format("{0}/{1}", held, needed));
    // 3 pieces of 10 fill 0.3 of the bar, and 12 of 10 give 1.2. A need of 0 is caught first,
    // which avoids a division by zero.
    bar.SetValue(needed > 0 ? static_cast<float>(held) / static_cast<float>(needed) : 1);
    arrow.SetActive(needed > 0 && held >= needed);
}

void PiecesGauge::Show(const ArtifactData& artifact) const
{
    Show(artifact.LvUpCount(), ArtifactController().GetArtifactLvUpNeedCount(artifact.IdNum()));
}

void ShowLevelUpButton(const ArtifactData& artifact, Button& levelUp, Button& maxLevel)
{
    const MVError verdict = ArtifactController().LevelUpPossible(artifact.IdNum());
    levelUp.SetActive(verdict != MVError::MaxLevel);
    // Only a lack of pieces disables the button; with any other verdict it stays enabled.
    levelUp.SetEnabled(verdict != MVError::NotEnoughItem);
    maxLevel.SetActive(verdict == MVError::MaxLevel);
}

void AlertLevelUpNeedsGold()
{
    ShowAlert(AlertPath::BasicAlert, "COM_00005", "CHAR_LVUP_NEEDGOLD_HEADER");
}

void AlertSlotsLocked(int slotNum)
{
    // If no stage is known, the message is built with an empty one.
    const std::string stage = ShopController().GetArtifactOpenStage().value_or("");
    ShowAlert(AlertPath::CommonAlert, TextOf(slotNum == 0 ? "CHAR_POPUP_SLOT2" : "CHAR_POPUP_SLOT3", stage));
}
