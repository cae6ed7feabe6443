/*
 * Flies the arrow of a skill level towards the boss and lets the skill act when it arrives. Launch
 * stores the skill, lays out the path from the boss's chin and raises m_IsLunch, without which
 * OnUpdate does nothing.
 */
#include "raid/effects/ArrowControl.h"

#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"
#include "raid/boss/BossMonster.h"
#include "raid/scene/BossRaidScene.h"

namespace {

// All are measured from the boss's chin.
constexpr float StartDistance = 15;
constexpr float EndDistance = 6;
constexpr float HitDistance = 1.1F;
constexpr float Height = 1;

constexpr float ArrivalDistance = 0.5F;

} // namespace

DEFINE_COMPONENT(ArrowControl, m_MoveSpeed, m_IsLunch)

void ArrowControl::Launch(Vec3 heroPos, AttackEffectControl& control, const MV::Skill::SkillCriticalDamage& skill)
{
    m_Skill = skill;
    m_AttackControl = control;
    SetTargetPos(heroPos, skill);
    SetArrowDirection(heroPos);
    m_IsLunch = true;
}

void ArrowControl::SetTargetPos(Vec3 heroPos, const MV::Skill::SkillCriticalDamage& skill)
{
    const auto* boss = dynamic_cast<const BossMonster*>(skill.m_Receiver.Get());
    if (const Object* chin = boss ? boss->GetBoneTransform("chin") : nullptr)
        m_BossPosition = chin->Position();
    const float side = SideOf(heroPos);
    GetObject().SetLocalPosition(m_BossPosition + Vec3(StartDistance * side, Height, 0));
    // The flight is 9 units long, so a skill time of 0.5 seconds gives a speed of 18. It counts as
    // arrived within half a unit of the end, slightly before the full time.
    m_To = m_BossPosition + Vec3(EndDistance * side, Height, 0);
    // A skill that takes no time arrives in one frame.
    m_MoveSpeed = (StartDistance - EndDistance) / std::max(skill.m_SkillTime, 1e-4F);
}

void ArrowControl::SetArrowDirection(Vec3 heroPos) const
{
    GetObject().SetLocalScale({m_Scale.x * SideOf(heroPos), m_Scale.y});
}

void ArrowControl::OnUpdate()
{
    if (!m_IsLunch)
        return;
    Object& arrow = GetObject();
    // The direction is taken before the move, because afterwards the arrow can stand exactly on
    // its goal and have none.
    const Vec3 direction = Normalized(m_To - arrow.LocalPosition());
    arrow.SetLocalPosition(MoveTowards(arrow.LocalPosition(), m_To, m_MoveSpeed * Time::Delta()));
    if (glm::distance(arrow.LocalPosition(), m_To) >= ArrivalDistance)
        return;

    m_IsLunch = false;
    if (BossRaidScene* scene = BossRaidScene::Instance()) {
        // The minus puts the effect on the side that the arrow came from: flying left, it has a
        // negative direction.x, and the hit shows to the right of the chin.
        scene->ShowArrowEffect(m_BossPosition + Vec3(-direction.x * HitDistance, Height, 0));
        scene->ReleaseSkillArrow(*m_AttackControl);
    }
    // The skill acts even when there is no scene to show the hit.
    m_Skill.OnAction();
}
