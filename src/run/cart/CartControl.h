#pragma once

// Plays the clips of the cart's rig. It sits beside the Cart.

#include "engine/scene/Component.h"

class BoneAnimation;

class CartControl : public Component {
    COMPONENT(CartControl, Component)

public:
    void PlayIdleAnimation() const { Play("idle"); }
    void PlayWalkAnimation() const { Play("run"); }
    // Then goes back to running or standing.
    void PlayDamageAnimation() const;
    void PlayOnlyDamageAnimation() const { Play("damage"); }
    void PlayDeathAnimation() const { Play("death"); }
    void PlaySuccessAnimation() const { Play("success"); }
    void PlayFailAnimation() const { Play("fail"); }

    // The merchant looks startled for a second.
    Routine ChangeAvoidFace();

    void OnCreate() override { PlayIdleAnimation(); }

    Ref<BoneAnimation> m_CartBoneControl;

private:
    void Play(std::string_view clip) const;
};
