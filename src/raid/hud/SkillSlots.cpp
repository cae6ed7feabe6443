/*
 * Runs the look and the timing of the skill buttons. Both kinds of slot start a lock through Lock,
 * which runs CountDown as a routine; that drains the dimmer frame by frame and then opens the slot
 * again. While it runs, m_IsLocking keeps SetLock out, so nothing else changes the locked look
 * halfway.
 */
#include "raid/hud/SkillSlots.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/resources/MVResource.h"
#include "run/heroes/Hero.h"

DEFINE_COMPONENT(RaidSkillSlot, m_Button, m_GuageLabel, m_ActiveRender, m_Dimmed, costLabel, m_IsLocking,
                 m_StartLockTime, m_RemainingTime)
DEFINE_COMPONENT(RaidGaugePopupCartItemControl)
DEFINE_COMPONENT(RaidGaugePopupHeroItemControl, m_texHeroProfile, m_Death)

void RaidSkillSlot::SetLock(bool isLock) const
{
    if (m_IsLocking)
        return;
    ShowLocked(isLock);
    // A lock set by hand has no time to drain, so the dimmer covers the whole slot; an earlier
    // countdown may have left it empty.
    m_Dimmed->SetFillAmount(1);
}

void RaidSkillSlot::SetCost(int feverPoint) const
{
    costLabel->SetText(Format("/{0}", feverPoint));
}

Routine RaidSkillSlot::CountDown(float fullTime, float timeLeft)
{
    m_IsLocking = true;
    m_StartLockTime = fullTime;
    ShowLocked(true);
    while (timeLeft > 0) {
        timeLeft -= Time::Delta();
        m_RemainingTime = timeLeft;
        // The fill is the share still to wait: with a fullTime of 10 and 4 seconds left it is 0.4.
        m_Dimmed->SetFillAmount(timeLeft / fullTime);
        co_await NextFrame();
    }
    ShowLocked(false);
    m_IsLocking = false;
    m_StartLockTime = 0;
}

void RaidSkillSlot::ShowLocked(bool isLock) const
{
    m_Button->SetEnabled(!isLock);
    m_ActiveRender->SetActive(!isLock);
    m_Dimmed->SetActive(isLock);
}

void RaidGaugePopupCartItemControl::SetGuageLabel(int guage) const
{
    m_GuageLabel->SetText(ToText(guage));
}

void RaidGaugePopupHeroItemControl::SetInfo(Hero& hero)
{
    m_Hero = hero;
    m_texHeroProfile->SetTexture(MVResource::LoadHeroTexture(hero.m_ResFileNmae));
}

void RaidGaugePopupHeroItemControl::StartLock(float startTime, float remainingTime)
{
    // For a living hero, 10 and 4 take the lock up with the dimmer at about 0.4, while 10 and 0
    // count as 10 seconds left and start it full.
    if (m_Hero && m_Hero->m_IsDead)
        SetLock(true);
    else
        Lock(startTime, remainingTime >= 0.001F ? remainingTime : startTime);
}

void RaidGaugePopupHeroItemControl::SetGuageLabel(int guage) const
{
    m_GuageLabel->SetText(guage > 0 ? ToText(guage) : "");
}

void RaidGaugePopupHeroItemControl::SetDeath(bool isDeath) const
{
    m_Death->SetActive(isDeath);
}
