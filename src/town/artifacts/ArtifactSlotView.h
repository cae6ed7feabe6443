#pragma once

// One slot of the artifact panel, with all that can be done there: buy it, fill it, and raise, swap or take off the
// artifact that it holds.

#include "engine/scene/Component.h"
#include "gamestate/artifacts/ArtifactController.h"

class Button;
class Label;
class Slider;
class Sprite;

class ArtifactSlotView : public Component {
    COMPONENT(ArtifactSlotView, Component)

public:
    // The actions are the merchant screen's; see ArtifactInfoView::SetInfo.
    void SetInfo(const ArtifactSlotData& data, Action<> bgChange, Action<> itemChange);
    void RefreshUI();

    void OnCreate() override;

private:
    const ArtifactSlotData& Slot() const { return artifactController.GetSlotData(slotNum); }
    void SetArtifactUI(const ArtifactData& artifact);

    void OnOpenSlot();
    void OnEquipArtifact() { OnOpenInven(); }
    void OnOpenInven();
    void OnUnEquipArtifact();
    void OnUnEquipChange();
    void OnLevelUp();
    void ArtifactLvUpComplete();
    void ArtifactLvUpCompletePopUp();

    Ref<Button> lvUpButton;
    Ref<Button> lvUpMaxButton;
    Ref<Button> equipArtifactButton;
    Ref<Button> openSlotButton;
    Ref<Button> removeArtifactButton;
    Ref<Button> inventoryButton;
    Ref<Sprite> artifactBgSprite;
    Ref<Sprite> artifactSprite;
    Ref<Label> levelLabel;
    Ref<Label> itemNameLabel;
    Ref<Label> itemEffectLabel;
    Ref<Label> itemScriptLabel;
    Ref<Label> lvupGoldLabel;
    Ref<Label> openScriptLabel;
    Ref<Label> equipScriptLabel;
    Ref<Slider> countSlider;
    // These two hold all that is said about the artifact.
    Ref<Object> DesBgSprite;
    Ref<Object> NameLevelSprite;
    Ref<Label> lvUpCountLabel;
    Ref<Object> lvUpArrowSprite;

    ArtifactController artifactController;
    int slotNum = 0;
    Action<> OnCharInfoArtiSlotBg;
    Action<> OnCharInfoArtSlotItem;
};
