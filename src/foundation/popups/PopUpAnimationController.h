#pragma once

// Plays the clips of the animator on a popup's object when it starts, also while the game is paused.

#include "engine/scene/Component.h"

class Animator;

class PopUpAnimationController : public Component {
    COMPONENT(PopUpAnimationController, Component)

public:
    void OnStart() override;

private:
    Routine PlayClip(std::string name, float length);

    Ref<Animator> anim;
};
