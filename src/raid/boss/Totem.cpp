/*
 * Turns hits on a totem into hit points, bar progress and animator triggers. SetTotem supplies the
 * numbers, and SetDamage answers what is left, from which the boss sees when to move on to the
 * next totem. From OnStart the bar hangs below the interface root, so OnDestroy has to destroy it
 * separately.
 */
#include "raid/boss/Totem.h"

#include "engine/animation/Animator.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/UIRoot.h"
#include "run/hud/HpBar.h"

namespace {
constexpr float CrashedShare = 0.1F;
}

DEFINE_COMPONENT(Totem, MaxHp, CurrentHp, isCrashed, totemAnimator, m_HpBar, barHeight)

void Totem::OnStart()
{
    Object& bar = m_HpBar->GetObject();
    bar.SetParent(&UIRoot::Instance().GetObject());
    m_HpBar->SetTarget(GetObject(), {0, barHeight, 0});
}

void Totem::OnDestroy()
{
    if (m_HpBar)
        m_HpBar->GetObject().Destroy();
}

void Totem::SetTotem(const TotemData& data)
{
    MaxHp = CurrentHp = data.Hp;
    PositionVector = Vec3(Vec2(data.TotemPosition), 0);
    totemType = data.Type;
    isCrashed = false;
}

int Totem::SetDamage(int damage)
{
    CurrentHp -= damage;
    const float share = MaxHp != 0 ? static_cast<float>(CurrentHp) / static_cast<float>(MaxHp) : 0;
    m_HpBar->SetProgress(share);
    totemAnimator->SetTrigger(isCrashed ? "crashhit" : "hit");
    // The exchange lets the crash fire once: with 200 hit points, a fall to 15 sets it off, and
    // later hits use the crashed flinch.
    if (share <= CrashedShare && !std::exchange(isCrashed, true))
        totemAnimator->SetTrigger("crash");
    if (CurrentHp <= 0) {
        CurrentHp = 0;
        PlayDie();
        m_HpBar->Hide();
    }
    return CurrentHp;
}

void Totem::OnVitalize() const
{
    totemAnimator->SetTrigger("vitalize");
}

void Totem::PlayDie() const
{
    totemAnimator->SetTrigger("die");
}

Routine Totem::OnDamage()
{
    co_await Seconds(0.1);
    totemAnimator->SetTrigger("hit");
}
