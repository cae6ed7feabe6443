/*
 * Picks one of three stored sprite names by the hero's class and puts it on the renderer; the
 * Wizard takes the one in m_Magician.
 */
#include "raid/effects/AuroraEffectControl.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/DefineComponent.h"

DEFINE_COMPONENT(AuroraEffectControl, m_Render, m_Warrior, m_Magician, m_Archer)

void AuroraEffectControl::SetSkillMessage(HeroClassType heroClass) const
{
    switch (heroClass) {
    case HeroClassType::Warrior: return m_Render->SetSprite(m_Warrior);
    case HeroClassType::Wizard: return m_Render->SetSprite(m_Magician);
    case HeroClassType::Archer: return m_Render->SetSprite(m_Archer);
    default: return;
    }
}
