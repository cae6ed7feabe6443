#pragma once

// Compares an artifact's level with its next, and asks whether to pay for it. The artifact list and the slots of the
// artifact panel open it, and send the command themselves.

#include "foundation/popups/ConfirmPopup.h"

class Label;
class Slider;
class Sprite;
struct ArtifactLvUpUIData;

class ArtifactLevelUpPopUp : public ConfirmPopup {
    COMPONENT(ArtifactLevelUpPopUp, ConfirmPopup)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Artifact/UIArtifactLevelUpPopUp";

    // Opens it for that artifact, or says that the gold is short. Does nothing at the highest level.
    static void Offer(int idNum, Action<> levelUp);

    // `levelUp` runs when the player agrees.
    void SetInfo(const ArtifactLvUpUIData& uiData, Action<> levelUp, int idNum);

    void OnCreate() override;
    // Its button: does what the opener gave, then closes.
    void OnLevelUp();

private:
    Ref<Sprite> itemSprite;
    Ref<Label> itemLabel;
    Ref<Label> levelLabel;
    Ref<Label> itemEffectLabel;
    Ref<Label> curLevelLabel;
    Ref<Label> nextLevelLabel;
    Ref<Label> curValueLabel;
    Ref<Label> nextValueLabel;
    Ref<Label> lvUpGoldLabel;
    std::vector<Ref<Label>> artifactEffectLabel;
    Ref<Button> LvUpButton;
    Ref<Object> levelUpGuage;
    Ref<Slider> lvUpslider;
    Ref<Label> lvUpLabel;
};
