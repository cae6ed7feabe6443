#pragma once

// The buttons for the cart's skill and for each hero's. A slot is ready, or locked behind a dimmer that drains while
// its skill lasts. The raid scene listens to their buttons, and starts their locks.

#include "engine/ui/Button.h"

class Hero;
class Label;
class Renderer;
class TextureWidget;

class RaidSkillSlot : public Component {
    COMPONENT(RaidSkillSlot, Component)

public:
    // Does nothing while a lock is counting down.
    void SetLock(bool isLock) const;
    // What the gauge must hold for its skill.
    void SetCost(int feverPoint) const;

    Ref<Button> m_Button;
    bool m_IsLocking = false;
    // The length of the running lock, 0 when there is none; and what is left of it.
    float m_StartLockTime = 0;
    float m_RemainingTime = 0;

protected:
    void Lock(float fullTime, float timeLeft) { RestartRoutine("CountDown", CountDown(fullTime, timeLeft)); }

    Ref<Label> m_GuageLabel;

private:
    Routine CountDown(float fullTime, float timeLeft);
    void ShowLocked(bool isLock) const;

    Ref<Renderer> m_ActiveRender;
    Ref<Sprite> m_Dimmed;
    Ref<Label> costLabel;
};

class RaidGaugePopupCartItemControl : public RaidSkillSlot {
    COMPONENT(RaidGaugePopupCartItemControl, RaidSkillSlot)

public:
    void StartLock(float time) { Lock(time, time); }
    void SetGuageLabel(int guage) const;
};

class RaidGaugePopupHeroItemControl : public RaidSkillSlot {
    COMPONENT(RaidGaugePopupHeroItemControl, RaidSkillSlot)

public:
    void SetInfo(Hero& hero);
    // A remaining time takes up a lock in its middle, and 0 starts it whole. A dead hero's slot is locked for good.
    void StartLock(float startTime, float remainingTime);
    // Shows nothing for an empty gauge.
    void SetGuageLabel(int guage) const;
    void SetDeath(bool isDeath) const;

    void OnCreate() override { SetDeath(false); }

    Ref<Hero> m_Hero;

private:
    Ref<TextureWidget> m_texHeroProfile;
    Ref<Sprite> m_Death;
};
