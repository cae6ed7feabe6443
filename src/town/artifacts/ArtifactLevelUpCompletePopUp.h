#pragma once

// Celebrates an artifact's new level, and shows what it does now and the pieces that are left.

#include "foundation/popups/MonoPopupBehaviour.h"

class Label;
class Slider;
class Sprite;
struct ArtifactLvUpUIData;

class ArtifactLevelUpCompletePopUp : public MonoPopupBehaviour {
    COMPONENT(ArtifactLevelUpCompletePopUp, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Artifact/UIArtifactLevelUpComplete";

    // For an artifact that has just been raised.
    static void Open(int idNum);

    void SetInfo(const ArtifactLvUpUIData& uiData, int idNum);

private:
    Ref<Sprite> itemSprite;
    Ref<Label> itemLabel;
    Ref<Label> levelLabel;
    Ref<Label> itemStatLabel;
    Ref<Label> itemScriptLabel;
    Ref<Label> lvUpLabel;
    Ref<Object> lvUpGuageObj;
    Ref<Slider> lvUpSlider;
};
