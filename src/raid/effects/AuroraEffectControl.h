#pragma once

// A pooled sign that tells which class of hero has used its skill.

#include "foundation/tables/TableEnums.h"
#include "raid/effects/DelayedEffect.h"

class SpriteRenderer;

class AuroraEffectControl : public DelayedEffect {
    COMPONENT(AuroraEffectControl, DelayedEffect)

public:
    // A class without a sign leaves it as it is.
    void SetSkillMessage(HeroClassType heroClass) const;

private:
    Ref<SpriteRenderer> m_Render;
    std::string m_Warrior;
    std::string m_Magician;
    std::string m_Archer;
};
