// The raid's pools, and the effects that give themselves back.

#include "raid/scene/BossRaidScene.h"

// OnCreate calls this only when warningEffect is set. The other patterns are dereferenced without
// a test, so a scene that sets the first must set them all.
void BossRaidScene::CreatePools()
{
    const auto make = [this](auto& pool, const Ref<Object>& pattern, int batch, int most) {
        pool.emplace(Template::Of(*pattern), &GetObject(), batch, most);
    };
    make(m_EffectWarningPool, warningEffect, 50, 100);
    make(m_EffectRangeAttackPool, rangeAttackEffect, 50, 500);
    make(m_TombPool, tomb, 5, 40);
    int number = 0;
    for (const Ref<Object>& pattern : bossEffect) {
        // Effect_13 has the value 12 and is stepped over, so the pattern at index 12 becomes
        // Effect_14, and fifteen patterns reach up to Effect_16.
        if (EffectNumber{number} == EffectNumber::Effect_13)
            ++number;
        const EffectNumber effect{number++};
        // From Effect_11 on the pools are smaller, with 1 and 5 in place of 5 and 40.
        const bool ridesOnBone = effect >= EffectNumber::Effect_11;
        make(m_AttackEffectDic[effect], pattern, ridesOnBone ? 1 : 5, ridesOnBone ? 5 : 40);
    }
    make(m_SkillAuroraPool, auraSkill, 5, 10);
    make(m_SkillShieldPool, shiledSkill, 5, 10);
    make(m_SkillArrowPool, arrowSkill, 5, 10);
    make(m_SkillArrowEffectPool, arrowEffect, 5, 10);
    make(m_SkillWindPool, wind, 1, 2);
    make(m_TargetArrowPool, bossTargetArrow, 1, 5);
}

AttackEffectControl* BossRaidScene::LendEffectObject(EffectNumber num, float seconds)
{
    // A number without a pool, such as Effect_13, gets an empty entry in the map from this lookup,
    // and so answers null.
    AttackEffectControl* effect = GetEffectObject(num);
    if (effect)
        effect->DelayHide(seconds, Bind([this, num, effect] { ReleaseEffectObject(num, *effect); }));
    return effect;
}

Routine BossRaidScene::ShowArrowEffect_Col(Vec3 bossPos)
{
    const Ref<AttackEffectControl> effect = GetSkillArrowEffect();
    if (!effect)
        co_return;
    effect->GetObject().SetPosition(bossPos);
    co_await Seconds(0.5);
    ReleaseSkillArrowEffect(*effect);
}
