/*
 * Takes the slider from its own object at creation; without one, SetProgress does nothing.
 */
#include "run/hud/HpBar.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Slider.h"

DEFINE_COMPONENT(HpBar, m_FilledSprite)

void HpBar::OnCreate()
{
    m_FilledSprite = Get<Slider>();
}

void HpBar::SetProgress(float val) const
{
    if (m_FilledSprite)
        m_FilledSprite->SetValue(val);
}
