/*
 * Counts a delay down in OnUpdate and then runs the stored callback, as long as the effect is
 * active.
 */
#include "raid/effects/DelayedEffect.h"

#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"

DEFINE_COMPONENT(DelayedEffect, m_DelayTime, m_IsActive, m_IsDelay)

void DelayedEffect::DelayHide(float time, OnDelayCallback callback)
{
    m_Callback = std::move(callback);
    m_DelayTime = time;
    m_IsDelay = true;
}

void DelayedEffect::OnActive()
{
    m_IsActive = true;
    SetActive(true);
}

void DelayedEffect::OnDeactivate()
{
    m_IsActive = m_IsDelay = false;
    SetActive(false);
}

void DelayedEffect::OnUpdate()
{
    if (!m_IsActive || !m_IsDelay)
        return;
    m_DelayTime -= Time::Delta();
    if (m_DelayTime < 0 && m_Callback) {
        // Cleared before the call, because the callback may set a new delay, which a later reset
        // would wipe out.
        m_IsDelay = false;
        m_Callback();
    }
}
