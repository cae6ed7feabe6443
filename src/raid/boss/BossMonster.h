#pragma once

// The raid's boss, which its object owns. It patrols, takes damage unless a totem stands for it, and wins the raid for
// the player when it dies (BossMonster.cpp). Its hit points choose the attack that it repeats (BossMonsterAttacks.cpp).

#include "raid/boss/BossAlertEffectControl.h"
#include "raid/boss/BossMonsterControl.h"
#include "raid/boss/Totem.h"
#include "run/stage/RaidLink.h"
#include "run/stage/StageInfoData.h"

#include <deque>

class BossHpBarControl;
class Hero;

class BossMonster : public RaidBoss {
    COMPONENT(BossMonster, RaidBoss)

public:
    enum class MonsterState { None, Idle, MoveNextElement };
    // Every hero; one hero; an area; areas that burn in turn; areas that catch fire in turn and go out together;
    // totems.
    enum class AttackType { All, Single, Range, Range2, Range3, Totem };

    struct AttackStep {
        bool operator==(const AttackStep&) const = default;

        AttackType m_AttackType = AttackType::All;
        // It is used at this percentage of the hit points and below, down to the next step's.
        int m_AttackSize = 0;
        // How long an area burns, and how long it is announced.
        float m_AttackTime = 0;
        float m_AlertEffectTime = 0;
        // Until the next attack. Only a Range step waits out its own times first.
        float m_AttackInterval = 0;
        OptionalRef<BossAlertEffectControl> m_Area;
        std::vector<Ref<BossAlertEffectControl>> m_AreaStepList;
        std::vector<TotemData> m_TotemList;
        FIELDS(m_AttackType, m_AttackSize, m_AttackTime, m_AlertEffectTime, m_AttackInterval, m_Area, m_AreaStepList,
               m_TotemList)
    };

    void StartAttack() override { StartRoutine(AttackLoop()); }
    void SetDamage(int damage, RaidHpControl::HpColor color, RaidHpControl::Size size) override;

    // The step for its present hit points; null above every step's percentage.
    const AttackStep* GetCurrentAttack() const;
    // The step that was started last; null before the first.
    const AttackStep* GetCurAttackRangeInfo() const { return m_CurrentAttackStep ? &*m_CurrentAttackStep : nullptr; }
    int GetPercentCurrentHp() const { return static_cast<int>(HpShare() * 100); }
    Object* GetBoneTransform(std::string_view boneName) const { return m_BossControl->GetBoneTransform(boneName); }

    // Whether no hero is alive.
    bool IsGameLose() const { return LivingHeroes().empty(); }
    void OnGameLose(bool isPlayerDeath) const;
    // The shock wave that goes with the attack on every hero.
    void ShowAttackAllEffect() const;
    // Takes the boss out of the scene a second later.
    Routine Hide_Col();
    // Heroes take no damage.
    void OnAttack(Hero& /*hero*/, int /*attackPoint*/) {}
    void OnKillHero(Hero& /*hero*/) {}

    void OnEnable() override { m_Hp = m_HpMax; }
    void OnStart() override;
    void OnUpdate() override;

    int m_HpMax = 1000;
    int m_Hp = 0;
    bool m_IsDead = false;
    // The patrol, measured from where it stands at its start.
    std::vector<MoveElement> m_aMoveElementArray;
    // From the highest percentage to the lowest.
    std::vector<AttackStep> m_AttackStepList;

private:
    using Heroes = std::vector<Ref<Hero>>;

    static Heroes LivingHeroes();
    float HpShare() const;
    void ShowHp() const;
    void MoveNextElement();
    void DamageTotem(int damage, RaidHpControl::HpColor color, RaidHpControl::Size size);

    Routine AttackLoop();
    // Answers the seconds until the next step.
    float Launch(const AttackStep& step);
    void ChooseSingleTarget(const AttackStep& step);
    Routine AttackSingle();
    Routine AttackAll();
    Routine AttackRange(AttackStep step);
    // A part of the next two, which own the step.
    Routine AnnounceAreas(const AttackStep* step);
    Routine AttackAreasInTurn(AttackStep step);
    Routine AttackAreasTogether(AttackStep step);
    Routine RaiseTotems(AttackStep step);

    Ref<BossHpBarControl> m_HpBar;
    Ref<BossMonsterControl> m_BossControl;
    Ref<Object> Shield;
    // The hidden patterns of its totems, by TotemType.
    std::vector<Ref<Object>> totemPatterns;

    MonsterState m_eMonsterState = MonsterState::None;
    std::size_t elementCount = 0;
    Vec2 resultVector{0};

    std::optional<AttackStep> m_CurrentAttackStep;
    std::optional<AttackStep> m_PrevAttackStep;
    AttackType m_PrevAttackType = AttackType::All;
    Ref<Hero> singleTarget;
    // Only the first takes damage.
    std::deque<Ref<Totem>> m_ActiveTotemQueue;
};

ENUM_NAMES(BossMonster::MonsterState, None, Idle, MoveNextElement)
ENUM_NAMES(BossMonster::AttackType, All, Single, Range, Range2, Range3, Totem)
