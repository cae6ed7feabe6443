#include "run/camera/CameraSetControl.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/DefineComponent.h"

DEFINE_COMPONENT(CameraSetControl, m_eGameType)

void CameraSetControl::OnCreate()
{
    // The picture is 16:9 in any window, so the half height needs no correction for the window's shape.
    const float fDefaultOrthoSize = m_eGameType == GAME_TYPE::BOSS_RAID ? 5.5F : 4.5F;
    if (auto* camera = Get<Camera>())
        camera->SetOrthographicSize(fDefaultOrthoSize);
}

void CameraSetControl::DamageEffect() const
{
    const Object* root = GetObject().Parent();
    if (Animator* animator = root && root->Name() == "CameraRoot" ? root->Get<Animator>() : nullptr)
        animator->Play("camroot_shaking");
}

Routine CameraSetControl::StopGamePlay()
{
    Time::SetScale(0.001F);
    co_await Seconds(0.0001);
    Time::SetScale(1);
}
