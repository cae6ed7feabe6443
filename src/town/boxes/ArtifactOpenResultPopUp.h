#pragma once

// Presents one artifact that a box held, with the pieces that the player now has of it. The shop opens one after
// another, each from the close action of the one before.

#include "foundation/popups/MonoPopupBehaviour.h"

class Label;
class Slider;
class Sprite;
struct GambleResultData;

class ArtifactOpenResultPopUp : public MonoPopupBehaviour {
    COMPONENT(ArtifactOpenResultPopUp, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Shop/UIArtifactOpenResultPopUp";

    // `needCount` is the pieces that the artifact's next level takes.
    void SetInfo(const GambleResultData& uiData, int needCount);

private:
    Ref<Sprite> artifactSprite;
    Ref<Label> artifactNameLabel;
    Ref<Label> artifactLevelLabel;
    Ref<Label> artifactCountLaebl;
    Ref<Label> artifactAmountLabel;
    Ref<Object> lvUpArrowSprite;
    Ref<Slider> artifactSlider;
    // For an artifact that the player did not have before.
    Ref<Object> newPanel;
};
