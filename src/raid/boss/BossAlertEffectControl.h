#pragma once

// An area that the boss attacks: the box colliders on and below its object. It covers them with tiles of one unit
// from the raid's pools, first as a warning and then as the attack, and is hidden between attacks.

#include "engine/scene/Component.h"

class BossRaidScene;
class BoxCollider;
class RangeEffectControl;

class BossAlertEffectControl : public Component {
    COMPONENT(BossAlertEffectControl, Component)

public:
    // Lays the warning tiles, and has them fade.
    void StartAnim(float playTime);
    // Changes the warning for the attack.
    void AttackAnim();

    // A pool that runs out leaves gaps.
    void MakeWarningEffects();
    void MakeAttackEffects();
    void DestroyEffectWarning();
    void DestroyEffect();
    void SetCollider(bool isEnable) const;

    void OnCreate() override;

private:
    using Tiles = std::vector<Ref<RangeEffectControl>>;

    Tiles LayTiles(RangeEffectControl* (BossRaidScene::*take)()) const;

    std::vector<Ref<BoxCollider>> m_BoxColliders;
    Tiles m_EffectWarningList;
    Tiles m_EffectAttackList;
};
