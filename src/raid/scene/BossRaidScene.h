#pragma once

// The driver of the boss raid, which its scene owns. It starts the raid, fills the fever gauge, pays for skills out of
// it and plays the win and the loss (BossRaidScene.cpp), and keeps the pools of every effect (BossRaidScenePools.cpp).

#include "foundation/scenes/BaseSceneBehaviour.h"
#include "raid/effects/AttackEffectControl.h"
#include "raid/effects/AuroraEffectControl.h"
#include "raid/effects/Markers.h"
#include "raid/hud/SkillSlots.h"
#include "raid/scene/RaidSettings.h"

#include <map>

class Cart;
class Slider;
class TweenPosition;

// The boss's effects. There is no pool for the thirteenth.
// clang-format off
enum class EffectNumber {
    Effect_1, Effect_2, Effect_3, Effect_4, Effect_5, Effect_6, Effect_7, Effect_8,
    Effect_9, Effect_10, Effect_11, Effect_12, Effect_13, Effect_14, Effect_15, Effect_16
};
// clang-format on

class BossRaidScene : public BaseSceneBehaviour, public RaidLink {
    COMPONENT(BossRaidScene, BaseSceneBehaviour)

public:
    using TargetArrowControl = MV::Raid::TargetArrowControl;

    // Null outside the raid.
    static BossRaidScene* Instance();

    // Neither excludes the other, and the gauge and the slots go on working after both.
    void OnGameWin() { StartRoutine(Win()); }
    void OnGameLose(bool isPlayerDeath) override;

    void SetAmountGauge() override { m_GauageSystem.AmountPointGauge(); }
    std::optional<PointGaugeType> GaugePointType() const override;
    Component* TakeSkillWind() override { return GetSkillWind(); }

    // Both do nothing while the gauge holds less than the skill costs.
    void OnSlotHeroCallback(Hero& hero, RaidGaugePopupHeroItemControl& control);
    void OnSlotCartCallback(RaidGaugePopupCartItemControl& control);

    // Each answers null when its pool is used up, or when there is none.
    RangeEffectControl* GetWarningObject() { return Take(m_EffectWarningPool); }
    RangeEffectControl* GetRangeAttackObject() { return Take(m_EffectRangeAttackPool); }
    TargetArrowControl* GetTargetingArrowObject() { return Take(m_TargetArrowPool); }
    AuroraEffectControl* GetSkillAurora() { return Take(m_SkillAuroraPool); }
    AttackEffectControl* GetSkillShield() { return Take(m_SkillShieldPool); }
    AttackEffectControl* GetSkillArrow() { return Take(m_SkillArrowPool); }
    AttackEffectControl* GetSkillArrowEffect() { return Take(m_SkillArrowEffectPool); }
    AttackEffectControl* GetSkillWind() { return Take(m_SkillWindPool); }
    TombControl* GetTomb() { return Take(m_TombPool); }
    AttackEffectControl* GetEffectObject(EffectNumber num) { return Take(m_AttackEffectDic[num]); }

    void ReleaseWarningObject(RangeEffectControl& control) { Give(m_EffectWarningPool, control); }
    void ReleaseRangeAttackObject(RangeEffectControl& control) { Give(m_EffectRangeAttackPool, control); }
    void ReleaseTargetingArrowObject(TargetArrowControl& control) { Give(m_TargetArrowPool, control); }
    void ReleaseSkillAurora(AuroraEffectControl& control) { Give(m_SkillAuroraPool, control); }
    void ReleaseSkillShield(AttackEffectControl& control) { Give(m_SkillShieldPool, control); }
    void ReleaseSkillArrow(AttackEffectControl& control) { Give(m_SkillArrowPool, control); }
    void ReleaseSkillArrowEffect(AttackEffectControl& control) { Give(m_SkillArrowEffectPool, control); }
    void ReleaseSkillWind(AttackEffectControl& control) { Give(m_SkillWindPool, control); }
    void ReleaseTomb(TombControl& control) { Give(m_TombPool, control); }
    void ReleaseEffectObject(EffectNumber num, AttackEffectControl& control) { Give(m_AttackEffectDic[num], control); }

    // A boss effect that goes back to its pool by itself after that time; null like the others.
    AttackEffectControl* LendEffectObject(EffectNumber num, float seconds);
    // An arrow's hit, for half a second.
    void ShowArrowEffect(Vec3 bossPos) { StartRoutine(ShowArrowEffect_Col(bossPos)); }
    Routine ShowArrowEffect_Col(Vec3 bossPos);

    static TweenPosition& SetTweenPosition(Object& target, Vec3 f, Vec3 t, float startDealy, float duration);
    void DecreaseItem();
    // The raid has no items to hand out or to move.
    void SetItemCount() {}
    void DecrementPostion() {}

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    GauageSystem m_GauageSystem;
    SkillCart m_SkillCart;
    SkillWarrior m_SkillWarrior;
    SkillArcher m_SkillArcher;
    SkillWizzard m_SkillWizzard;
    int iItemCount = 0;

private:
    template <class T>
    using Pool = std::optional<ObjectPool<T>>;

    template <class T>
    static T* Take(Pool<T>& pool)
    {
        return pool ? pool->GetObject() : nullptr;
    }
    template <class T>
    static void Give(Pool<T>& pool, T& item)
    {
        if (pool)
            pool->ReleaseObject(item);
    }

    static void CreateBoss();
    void CreatePools();
    void GatherParty();
    Routine ReleaseCart();
    RaidSkill SkillOf(HeroClassType heroClass) const;
    void ShootArrow(const Hero& archer);
    void ShowGauge();
    void ShowItemCount() const;
    Routine Win();

    // Then the set-up makes no boss for a scene that lacks one.
    bool isTestScene = false;
    // Rows of the hero table, in the order of the hero points and of the slots.
    std::vector<int> party;
    std::vector<Ref<RaidGaugePopupHeroItemControl>> heroSlots;
    Ref<RaidGaugePopupCartItemControl> cartSlot;
    Ref<Cart> m_Cart;
    Ref<Slider> feverBar;
    Ref<Label> itemCountLabel;

    // The hidden patterns of the pooled objects. Without the first there are no pools at all.
    OptionalRef<Object> warningEffect;
    Ref<Object> rangeAttackEffect;
    Ref<Object> tomb;
    std::vector<Ref<Object>> bossEffect;
    Ref<Object> auraSkill;
    Ref<Object> shiledSkill;
    Ref<Object> arrowSkill;
    Ref<Object> arrowEffect;
    Ref<Object> wind;
    Ref<Object> bossTargetArrow;

    Pool<RangeEffectControl> m_EffectWarningPool;
    Pool<RangeEffectControl> m_EffectRangeAttackPool;
    std::map<EffectNumber, Pool<AttackEffectControl>> m_AttackEffectDic;
    Pool<AuroraEffectControl> m_SkillAuroraPool;
    Pool<AttackEffectControl> m_SkillShieldPool;
    Pool<AttackEffectControl> m_SkillArrowPool;
    Pool<AttackEffectControl> m_SkillArrowEffectPool;
    Pool<AttackEffectControl> m_SkillWindPool;
    Pool<TargetArrowControl> m_TargetArrowPool;
    Pool<TombControl> m_TombPool;

    std::optional<int> shownGauge;
};
