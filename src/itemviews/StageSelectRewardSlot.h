#pragma once

// The cell that shows one reward of a stage, or the hero level that will unlock it. Holding it shows the item's name.
// The list that it stands in owns it.

#include "engine/scene/Component.h"

class Label;
class Sprite;
struct StageRewardUIData;

class StageSelectRewardSlot : public Component {
    COMPONENT(StageSelectRewardSlot, Component)

public:
    void SetInfo(const StageRewardUIData& data);

private:
    Ref<Object> lockObject;
    Ref<Label> lockLevel;
    Ref<Sprite> rewardItemSprite;
    Ref<Label> rewardItemCount;
};
