#pragma once

// Timed effects that the cart holds, and owns, until their time is up; each then acts once.

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

class Cart;
class Hero;
class MonsterMove;
class RaidBoss;

namespace MV::Skill {

enum class SkillType { None, SpeedUp, Aggro, CriticalDamage, Freeze, Count };

class Skill {
public:
    virtual ~Skill() = default;

    // Once a frame; it counts game time.
    virtual void Update();
    virtual void OnAction() = 0;
    virtual SkillType GetSkillType() const = 0;

    bool m_IsActive = true;
    // Otherwise it pushes out a held skill of its type.
    bool m_AllowDuplicates = true;
    float m_SkillTime = 0;
    float m_TimeCounter = 0;
};

// Gives the cart another speed for its time.
class SkillSpeedUp final : public Skill {
public:
    void Init(Cart& receiver, float skillTime, float feverSpeed);
    void OnAction() override;
    SkillType GetSkillType() const override { return SkillType::SpeedUp; }

    Ref<Cart> m_Receiver;
    float m_FeverSpeed = 0;
    float m_OriginSpeed = 0;
};

// Lessens the damage that a hero takes.
class SkillAggro final : public Skill {
public:
    void Init(Hero& receiver, float skillTime, float ratio);
    int GetRealDamage(int damage) const { return static_cast<int>(static_cast<float>(damage) * (1 - m_ArmorRatio)); }
    void OnAction() override {}
    SkillType GetSkillType() const override { return SkillType::Aggro; }

    Ref<Hero> m_Receiver;
    float m_ArmorRatio = 0;
};

// Strikes the boss when its time is up.
class SkillCriticalDamage final : public Skill {
public:
    void Init(RaidBoss& receiver, float skillTime, int attackPoint);
    void OnAction() override;
    SkillType GetSkillType() const override { return SkillType::CriticalDamage; }

    Ref<RaidBoss> m_Receiver;
    int m_FeverAttackPoint = 0;
};

// Freezes monsters for its time.
class SkillFreeze final : public Skill {
public:
    void Init(std::vector<Ref<MonsterMove>> receivers, float skillTime);
    void OnAction() override {}
    SkillType GetSkillType() const override { return SkillType::Freeze; }

    std::vector<Ref<MonsterMove>> m_Receivers;
};

class SkillManager {
public:
    // Yet to be given its Init; null for a type that is no skill.
    static std::unique_ptr<Skill> CreateSkill(SkillType type);
};

} // namespace MV::Skill
