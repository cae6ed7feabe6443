#pragma once

// The parts of a skill's slot, for a screen to drive. None does.

#include "engine/scene/Component.h"

class Button;
class Label;

class CharSkillView : public Component {
    COMPONENT(CharSkillView, Component)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/CharInfo/UICharSkill";

    Ref<Button> skillButton;
    Ref<Object> selectedFrame;
    Ref<Label> skillLabel;
};
