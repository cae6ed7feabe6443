/*
 * Passes the bar's fill to a slider and the figures to a label, where 50 of 200 reads "50/200";
 * neither call updates the other.
 */
#include "raid/hud/BossHpBarControl.h"

#include "engine/core/Format.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

DEFINE_COMPONENT(BossHpBarControl, m_Slider, m_GuageLabel)

void BossHpBarControl::SetProgress(float val) const
{
    m_Slider->SetValue(val);
}

void BossHpBarControl::SetGuage(int cur, int max) const
{
    m_GuageLabel->SetText(Format("{0}/{1}", cur, max));
}
