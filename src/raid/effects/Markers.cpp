/*
 * Colours an area tile by giving its tween new ends and a new length, then restarting it.
 */
#include "raid/effects/Markers.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Tween.h"

DEFINE_COMPONENT(MV::Raid::TargetArrowControl)
DEFINE_COMPONENT(TombControl)
DEFINE_COMPONENT(RangeEffectControl, m_TweenColor)

void RangeEffectControl::StartAnim(float playTime) const
{
    Fade({}, {0.5F, 0.5F, 0.5F}, playTime / 3);
}

void RangeEffectControl::StopAnim() const
{
    constexpr Color Red{1, 0, 0};
    // Both ends are red, so the tile is red at once and the second of duration shows no change.
    Fade(Red, Red, 1);
}

void RangeEffectControl::Fade(Color from, Color to, float seconds) const
{
    m_TweenColor->from = from;
    m_TweenColor->to = to;
    m_TweenColor->duration = seconds;
    m_TweenColor->Restart();
}
