#pragma once

// The list of the artifacts that the player owns, beside a pane about the chosen one. From here he raises it, or puts
// it into the slot that the opener has left in ArtifactController::SelectedSlot.

#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/artifacts/ArtifactController.h"

class ArtifactInvenSlot;
class Grid;
class Label;
class ScrollView;
class Slider;
class Sprite;

class ArtifactInventoryView : public MonoPopupBehaviour {
    COMPONENT(ArtifactInventoryView, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Artifact/UIArtifactInven";

    // Both run after every change of the slot and every level-up.
    void SetInfo(Action<> setSprite, Action<> charInfoSlot);

    void OnCreate() override;
    void OnEnable() override;

private:
    const ArtifactData& Selected() const;
    void CreateItemSlot();
    void SetArtifactInfo(int id, ArtifactInvenSlot& icon);
    void RefreshUI();
    void RefreshOpener();

    void OnEquipArtifact();
    void Equip();
    void ChangeEquipOnChange();
    void EquipOnChange();

    void OnLvUpArtifact();
    void ArtifactLvUpComplete();
    void ArtifactLvUpCompletePopUp();

    Ref<Button> equipBtn;
    Ref<Button> levelUpBtn;
    Ref<Button> maxLevelBtn;
    Ref<Label> levelLabel;
    Ref<Label> goldLabel;
    Ref<Sprite> artifactSprite;
    Ref<ScrollView> scrollView;
    Ref<Grid> gridView;
    Ref<Slider> slider;
    Ref<Label> lvUpCountLabel;
    Ref<Object> levelUpGuage;
    Ref<Label> itemNameLabel;
    Ref<Label> effectLabel;
    Ref<Label> effectScriptLabel;
    Ref<Object> ItemDetail;
    // Stands in for the pane while the player owns no artifact.
    Ref<Object> emptyNotice;

    ArtifactController artifactController;
    int selectedItemId = 0;
    OptionalRef<ArtifactInvenSlot> LastSelectedObj;
    Action<> OnSetSlotSprite;
    Action<> OnCharInfoSlotSprite;
};
