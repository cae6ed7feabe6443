#pragma once

// What the merchant's and the artifacts' screens all show in the same way.

#include <string>
#include <string_view>

class ArtifactData;
class ArtifactSlotData;
class Button;
class Label;
class Object;
class Slider;

// The level of an ability or an artifact: "Lv.3".
std::string UpgradeLevelText(int level);

// What the artifact does at its present level, as a sentence.
std::string EffectDescription(const ArtifactData& artifact);

// The sprites of a slot: its socket, open or locked, and what lies in it.
std::string_view SlotBackground(const ArtifactSlotData& slot);
std::string_view SlotPicture(const ArtifactSlotData& slot);

// The labels that say what an artifact is and does.
struct ArtifactCaptions {
    void Show(const ArtifactData& artifact) const;

    Label& name;
    Label& level;
    Label& effect;
    Label& description;
};

// An artifact's pieces against those that its next level takes. The highest level takes none: its gauge is full, and
// has no arrow.
struct PiecesGauge {
    void Show(int held, int needed) const;
    void Show(const ArtifactData& artifact) const;

    Label& count;
    Slider& bar;
    // Shown when the pieces are enough.
    Object& arrow;
};

// Shows the level-up button, tappable when the pieces are enough, or at the highest level the other one.
void ShowLevelUpButton(const ArtifactData& artifact, Button& levelUp, Button& maxLevel);

// Tells the player that a level-up costs more gold than he has.
void AlertLevelUpNeedsGold();

// Tells the player which stage to clear before he can have that slot.
void AlertSlotsLocked(int slotNum);
