#pragma once

// The card about an equipped artifact that the merchant screen shows while its slot is held down.

#include "engine/scene/Component.h"

class ArtifactData;
class Label;
class Slider;
class Sprite;

class ArtifactToopTipView : public Component {
    COMPONENT(ArtifactToopTipView, Component)

public:
    void SetInfo(const ArtifactData& data);

private:
    Ref<Label> itemNameLabel;
    Ref<Label> itemLevelLabel;
    Ref<Label> artifactCountLabel;
    Ref<Slider> slider;
    Ref<Sprite> itemSprite;
    Ref<Label> effectLabel;
    Ref<Label> effectScriptLabel;
    Ref<Object> lvupArrowObj;
};
