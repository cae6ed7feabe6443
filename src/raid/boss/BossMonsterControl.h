#pragma once

// Plays the clips of the boss's rig, and answers their events with effects from the raid's pools. It sits beside the
// BossMonster.

#include "engine/scene/Component.h"

class BoneAnimation;
struct UserTrigger;

class BossMonsterControl : public Component {
    COMPONENT(BossMonsterControl, Component)

public:
    void PlayIdleAnimation() const { Play({"stand"}); }
    void PlayDeathAnimation() const { Play({"death"}); }
    void PlayAttack1Animation() const { Play({"attack1_ready", "attack1_punch", "stand"}); }
    void PlayAttack2Animation() const { Play({"attack2_ready", "attack2_punch", "stand"}); }
    void PlayAttack3Animation() const { Play({"attack3_ready", "attack3_punch", "stand"}); }
    void PlayAttack4Animation() const { Play({"attack4_attack"}); }
    void PlayEndAttack4Animation() const { Play({"attack4_end", "stand"}); }
    void PlayReady1Animation() const { Play({"attack1_ready"}); }
    void PlayReady2Animation() const { Play({"attack2_ready"}); }
    void PlayReady3Animation() const { Play({"attack3_ready"}); }

    Object* GetBoneTransform(std::string_view boneName) const;
    // A tag that names no effect is ignored.
    void AttackTrigger(const UserTrigger& trigger) const;

    void OnStart() override;

    Ref<BoneAnimation> m_BoneControl;
    // Then it plays nothing, which leaves the rig to whoever is looking at its clips.
    bool m_TestMode = false;

private:
    // One after the other, in place of what is playing.
    void Play(std::initializer_list<std::string_view> clips) const;
};
