/*
 * Hands clip names to the rig, which must be set before OnCreate plays the first clip.
 */
#include "run/cart/CartControl.h"

#include "engine/animation/BoneAnimation.h"
#include "engine/scene/DefineComponent.h"

DEFINE_COMPONENT(CartControl, m_CartBoneControl)

void CartControl::PlayDamageAnimation() const
{
    // Asked before the damage clip starts, because afterwards the rig would no longer report what
    // it was playing.
    const bool wasRunning = m_CartBoneControl->IsPlaying("run");
    PlayOnlyDamageAnimation();
    m_CartBoneControl->PlayQueued(wasRunning ? "run" : "idle");
}

Routine CartControl::ChangeAvoidFace()
{
    m_CartBoneControl->SwapTexture("merchant_Atlas", "mer_02", "mer_03");
    co_await Seconds(1);
    m_CartBoneControl->RestoreBoneTexture("eye");
}

void CartControl::Play(std::string_view clip) const
{
    m_CartBoneControl->Play(clip);
}
