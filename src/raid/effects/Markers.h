#pragma once

// The raid's small pooled markers: the arrow over a hero whom the boss has picked, a gravestone, and one tile of an
// area attack. The raid scene's pools own them.

#include "raid/effects/DelayedEffect.h"

class TweenColor;

namespace MV::Raid {

class TargetArrowControl : public DelayedEffect {
    COMPONENT(TargetArrowControl, DelayedEffect)

public:
    // It does not follow the target afterwards.
    void SetTarget(const Object& target, Vec3 offset) const
    {
        GetObject().SetLocalPosition(target.Position() + offset);
    }
};

} // namespace MV::Raid

class TombControl : public Component, public ObjectPoolData {
    COMPONENT(TombControl, Component)

public:
    void OnActive() override { SetActive(true); }
    void OnDeactivate() override { SetActive(false); }
};

class RangeEffectControl : public Component, public ObjectPoolData {
    COMPONENT(RangeEffectControl, Component)

public:
    // Fades from white to grey in a third of that time.
    void StartAnim(float playTime) const;
    // Turns red.
    void StopAnim() const;

    void OnActive() override { SetActive(true); }
    void OnDeactivate() override { SetActive(false); }

private:
    void Fade(Color from, Color to, float seconds) const;

    Ref<TweenColor> m_TweenColor;
};
