/*
 * Creates skills and runs their countdown. CreateSkill gives a bare object; its Init stores the
 * receiver and applies what begins at once, such as the new speed or the freeze. Update then adds
 * up game time and calls OnAction when the time is up.
 */
#include "run/cart/Skill.h"

#include "engine/core/Time.h"
#include "run/cart/Cart.h"
#include "run/heroes/Hero.h"
#include "run/monsters/MonsterMove.h"
#include "run/stage/RaidLink.h"

namespace MV::Skill {

void Skill::Update()
{
    if (!m_IsActive)
        return;
    m_TimeCounter += Time::Delta();
    // With a time of 3 and frames of 0.5 the sixth update acts; with a time of 0 the first one
    // does.
    if (m_TimeCounter >= m_SkillTime) {
        OnAction();
        m_IsActive = false;
    }
}

void SkillSpeedUp::Init(Cart& receiver, float skillTime, float feverSpeed)
{
    m_Receiver = receiver;
    m_SkillTime = skillTime;
    m_FeverSpeed = feverSpeed;
    // Saves the speed of this very moment, so call Init once per skill: a second call would save
    // the fever speed as the one to return to.
    m_OriginSpeed = std::exchange(receiver.m_MoveSpeed, feverSpeed);
}

void SkillSpeedUp::OnAction()
{
    if (m_Receiver)
        m_Receiver->m_MoveSpeed = m_OriginSpeed;
}

void SkillAggro::Init(Hero& receiver, float skillTime, float ratio)
{
    m_Receiver = receiver;
    m_SkillTime = skillTime;
    m_ArmorRatio = ratio;
}

void SkillCriticalDamage::Init(RaidBoss& receiver, float skillTime, int attackPoint)
{
    m_Receiver = receiver;
    m_SkillTime = skillTime;
    m_FeverAttackPoint = attackPoint;
}

void SkillCriticalDamage::OnAction()
{
    if (m_Receiver)
        m_Receiver->SetDamage(m_FeverAttackPoint, RaidHpControl::HpColor::Ciritical, RaidHpControl::Size::Critical);
}

void SkillFreeze::Init(std::vector<Ref<MonsterMove>> receivers, float skillTime)
{
    m_Receivers = std::move(receivers);
    m_SkillTime = skillTime;
    // Loops over the member, as the parameter has been moved from. The monsters get the duration
    // here, so OnAction has nothing left to do.
    for (const Ref<MonsterMove>& monster : m_Receivers)
        if (monster)
            monster->SetFreeze(skillTime);
}

std::unique_ptr<Skill> SkillManager::CreateSkill(SkillType type)
{
    switch (type) {
    case SkillType::SpeedUp: return std::make_unique<SkillSpeedUp>();
    case SkillType::Aggro: return std::make_unique<SkillAggro>();
    case SkillType::CriticalDamage: return std::make_unique<SkillCriticalDamage>();
    case SkillType::Freeze: return std::make_unique<SkillFreeze>();
    default: return nullptr;
    }
}

} // namespace MV::Skill
