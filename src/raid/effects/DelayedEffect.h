#pragma once

// The base of the raid's pooled effects that can call back after a time, as a rule to be given back to their pool. An
// effect that is given back before its time is up never calls.

#include "foundation/bases/ObjectPool.h"

class DelayedEffect : public Component, public ObjectPoolData {
    COMPONENT(DelayedEffect, Component)

public:
    using OnDelayCallback = Action<>;

    // The callback runs once, when more than that much game time has passed.
    void DelayHide(float time, OnDelayCallback callback);

    void OnActive() override;
    void OnDeactivate() override;
    void OnUpdate() override;

private:
    OnDelayCallback m_Callback;
    float m_DelayTime = 0;
    bool m_IsActive = false;
    bool m_IsDelay = false;
};
