#pragma once

// One artifact in the list of those that the player owns: its picture, level and pieces, and whether the current set
// holds it. The ArtifactInventoryView makes these, and sets the select mark and the click.

#include "engine/scene/Component.h"

class ArtifactData;
class Label;
class Slider;
class Sprite;

class ArtifactInvenSlot : public Component {
    COMPONENT(ArtifactInvenSlot, Component)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Artifact/UIPanelArtifact";

    void SetInfo(const ArtifactData& artifact);
    void EquipUI(bool isEquipped) { Equipped->SetActive(isEquipped); }
    void SetSelected(bool isSelected) { selectedSprite->SetActive(isSelected); }

private:
    Ref<Sprite> itemSprite;
    Ref<Object> selectedSprite;
    Ref<Label> levelLabel;
    Ref<Slider> slider;
    Ref<Label> lvUpCountLabel;
    Ref<Object> levelGuageSprite;
    Ref<Object> Equipped;
};
