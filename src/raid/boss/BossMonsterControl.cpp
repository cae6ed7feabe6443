/*
 * Plays chains of clips on the boss's rig and turns the triggers that the rig raises into effects.
 * OnStart binds AttackTrigger to the rig, so a trigger arrives there by its tag, is looked up in
 * TriggeredEffects, and borrows the effect from the raid scene for the seconds in its row.
 */
#include "raid/boss/BossMonsterControl.h"

#include "engine/animation/BoneAnimation.h"
#include "engine/scene/DefineComponent.h"
#include "raid/scene/BossRaidScene.h"

#include <algorithm>

namespace {

// AtBone leaves the effect where the bone was at the trigger; OnBone makes it a child of the bone,
// so it moves along.
enum class Placement { AtBone, OnBone };

struct TriggeredEffect {
    std::string_view tag;
    EffectNumber number;
    Placement placement;
    float seconds;
};

using enum EffectNumber;
using enum Placement;

// The size is spelled out: a row too many does not compile, and a missing one leaves a blank row
// at the end.
constexpr std::array<TriggeredEffect, 12> TriggeredEffects{{
    {"boss_effect1", Effect_1, AtBone, 1},
    {"boss_effect2", Effect_2, AtBone, 1},
    {"boss_effect3", Effect_3, AtBone, 1},
    {"boss_effect4", Effect_4, AtBone, 1},
    {"boss_effect5", Effect_5, AtBone, 1},
    {"boss_effect6", Effect_6, AtBone, 1},
    {"boss_effect7", Effect_7, AtBone, 1},
    {"boss_effect11", Effect_11, OnBone, 1},
    {"boss_effect12", Effect_12, OnBone, 1},
    {"boss_effect14", Effect_14, OnBone, 1},
    {"boss_effect15", Effect_15, OnBone, 1.5F},
    {"boss_effect16", Effect_16, OnBone, 1.5F},
}};

} // namespace

DEFINE_COMPONENT(BossMonsterControl, m_BoneControl, m_TestMode)

void BossMonsterControl::OnStart()
{
    m_BoneControl->SetSortingLayer("Player");
    m_BoneControl->SetSortingOrder(1);
    m_BoneControl->onUserTrigger.Set(Bind(&BossMonsterControl::AttackTrigger));
    PlayIdleAnimation();
}

Object* BossMonsterControl::GetBoneTransform(std::string_view boneName) const
{
    return m_BoneControl->GetBoneTransform(boneName);
}

void BossMonsterControl::AttackTrigger(const UserTrigger& trigger) const
{
    const auto row = std::ranges::find(TriggeredEffects, trigger.tag, &TriggeredEffect::tag);
    BossRaidScene* scene = BossRaidScene::Instance();
    if (row == TriggeredEffects.end() || !scene)
        return;
    const AttackEffectControl* effect = scene->LendEffectObject(row->number, row->seconds);
    if (!effect)
        return;

    Object& object = effect->GetObject();
    if (row->placement == AtBone) {
        object.SetPosition(trigger.boneTransform.Position());
    } else {
        object.SetParent(&trigger.boneTransform);
        // The transform is reset after the change of parent, so the effect sits exactly on the
        // bone whatever its place was before.
        object.ResetTransform();
    }
}

void BossMonsterControl::Play(std::initializer_list<std::string_view> clips) const
{
    if (m_TestMode)
        return;
    // The first clip replaces what is playing and the rest wait behind it. The list must not be
    // empty, since its first entry is read unchecked.
    m_BoneControl->Play(*clips.begin());
    for (const auto* clip = clips.begin() + 1; clip != clips.end(); ++clip)
        m_BoneControl->PlayQueued(*clip);
}
