#pragma once

// The boss's bar of hit points at the top of the raid's screen. The boss writes to it.

#include "engine/scene/Component.h"

class Label;
class Slider;

class BossHpBarControl : public Component {
    COMPONENT(BossHpBarControl, Component)

public:
    // From 0 to 1.
    void SetProgress(float val) const;
    void SetGuage(int cur, int max) const;

private:
    Ref<Slider> m_Slider;
    Ref<Label> m_GuageLabel;
};
