/*
 * Moves the boss along its patrol and settles the damage that it takes. OnUpdate walks one leg at
 * a time until none is left, then goes idle. SetDamage feeds the front of m_ActiveTotemQueue while
 * the queue holds a totem, and the boss's own hit points otherwise. m_IsDead is set once, at zero
 * hit points; it ends the patrol, further damage and the attack loop.
 */
#include "raid/boss/BossMonster.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/DefineComponent.h"
#include "raid/hud/BossHpBarControl.h"
#include "raid/scene/BossRaidScene.h"
#include "run/stage/StageLayout.h"

DEFINE_COMPONENT(BossMonster, m_aMoveElementArray, m_eMonsterState, m_HpBar, m_HpMax, m_Hp, m_AttackStepList,
                 m_PrevAttackType, m_IsDead, elementCount, m_BossControl, Shield, totemPatterns)

void BossMonster::OnStart()
{
    ShowHp();
    resultVector = GetObject().LocalPosition();
    m_eMonsterState = MonsterState::MoveNextElement;
    if (auto* collider = Get<BoxCollider>())
        collider->SetEnabled(false);
}

void BossMonster::OnUpdate()
{
    if (m_IsDead || m_eMonsterState != MonsterState::MoveNextElement)
        return;
    if (elementCount < m_aMoveElementArray.size())
        MoveNextElement();
    else
        m_eMonsterState = MonsterState::Idle;
}

void BossMonster::MoveNextElement()
{
    const MoveElement& leg = m_aMoveElementArray[elementCount];
    // Each offset counts from the start and not from the leg before: from (1, 1), the offsets (3,
    // 0) and (3, 2) lead to (4, 1) and then to (4, 3).
    const Vec3 target(resultVector + leg.Offset(), 0);
    Vec3 place = MoveTowards(GetObject().LocalPosition(), target, leg.speed * Time::Delta());
    if (leg.speed == MoveElement::JumpSpeed || glm::distance(place, target) < StageLayout::ArrivalDistance) {
        place = target;
        // A repeat index sends the patrol back to that leg, which makes it loop; without one it
        // goes on to the next, and OnUpdate ends it after the last.
        elementCount = leg.RepeatIndex().value_or(elementCount + 1);
    }
    GetObject().SetLocalPosition(place);
}

void BossMonster::SetDamage(int damage, RaidHpControl::HpColor color, RaidHpControl::Size size)
{
    if (m_IsDead)
        return;
    // The totem takes the whole hit: 50 damage to one with 20 hit points left breaks it, and the
    // other 30 reach neither the next totem nor the boss.
    if (!m_ActiveTotemQueue.empty())
        return DamageTotem(damage, color, size);

    m_Hp = std::max(m_Hp - damage, 0);
    ShowHp();
    RaidHpControl::Show(-damage, GetObject(), color, size);
    if (m_Hp > 0)
        return;
    m_IsDead = true;
    m_BossControl->PlayDeathAnimation();
    if (BossRaidScene* scene = BossRaidScene::Instance())
        scene->OnGameWin();
}

void BossMonster::DamageTotem(int damage, RaidHpControl::HpColor color, RaidHpControl::Size size)
{
    if (Totem& front = *m_ActiveTotemQueue.front(); front.SetDamage(damage) > 0)
        return RaidHpControl::Show(-damage, front.GetObject(), color, size);

    m_ActiveTotemQueue.pop_front();
    if (!m_ActiveTotemQueue.empty())
        m_ActiveTotemQueue.front()->OnVitalize();
    else if (auto* animator = Shield->Get<Animator>())
        animator->SetTrigger("end");
}

float BossMonster::HpShare() const
{
    // Without maximum hit points the share is zero rather than a division by zero.
    return m_HpMax != 0 ? static_cast<float>(m_Hp) / static_cast<float>(m_HpMax) : 0;
}

void BossMonster::ShowHp() const
{
    m_HpBar->SetGuage(m_Hp, m_HpMax);
    m_HpBar->SetProgress(HpShare());
}

void BossMonster::OnGameLose(bool isPlayerDeath) const
{
    if (BossRaidScene* scene = BossRaidScene::Instance())
        scene->OnGameLose(isPlayerDeath);
}

Routine BossMonster::Hide_Col()
{
    co_await Seconds(1);
    SetActive(false);
}
