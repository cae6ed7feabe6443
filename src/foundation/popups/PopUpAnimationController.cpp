/*
 * Plays each clip of the object's animator for the clip's own length, each in its own routine,
 * then stops the animator. Without an animator nothing happens.
 */
#include "foundation/popups/PopUpAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/DefineComponent.h"

DEFINE_COMPONENT(PopUpAnimationController)

void PopUpAnimationController::OnStart()
{
    anim = Get<Animator>();
    if (!anim)
        return;
    anim->SetEnabled(true);
    anim->unscaledTime = true;
    for (const Clip& clip : anim->Clips())
        StartRoutine(PlayClip(clip.name, clip.length));
}

Routine PopUpAnimationController::PlayClip(std::string name, float length)
{
    anim->Play(name);
    co_await Seconds(length);
    anim->Stop();
}
