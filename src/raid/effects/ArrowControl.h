#pragma once

// The archer's arrow. It flies in from the hero's side of the boss and lets its skill act when it arrives. It sits on
// a pooled effect, which it gives back itself; the drawing reaches five units ahead of the object's place.

#include "engine/scene/Component.h"
#include "run/cart/Skill.h"

class AttackEffectControl;

class ArrowControl : public Component {
    COMPONENT(ArrowControl, Component)

public:
    // The skill's receiver is a BossMonster, and the flight takes nearly the skill's time.
    void Launch(Vec3 heroPos, AttackEffectControl& control, const MV::Skill::SkillCriticalDamage& skill);
    void SetTargetPos(Vec3 heroPos, const MV::Skill::SkillCriticalDamage& skill);
    void SetArrowDirection(Vec3 heroPos) const;

    void OnCreate() override { m_Scale = GetObject().LocalScale(); }
    void OnUpdate() override;

private:
    // -1 for a hero to the left of the boss, otherwise 1.
    float SideOf(Vec3 heroPos) const { return heroPos.x < m_BossPosition.x ? -1 : 1; }

    float m_MoveSpeed = 0;
    Vec3 m_To{0};
    Vec2 m_Scale{1};
    Vec3 m_BossPosition{0};
    MV::Skill::SkillCriticalDamage m_Skill;
    Ref<AttackEffectControl> m_AttackControl;
    bool m_IsLunch = false;
};
