#pragma once

// A number that rises from whoever was hit or healed. The run screen keeps a pool of them: take one, SetText,
// StartHide.

#include "engine/data/Fields.h"
#include "foundation/bases/ObjectPool.h"

class Label;
class TweenPosition;

class RaidHpControl : public Component, public ObjectPoolData {
    COMPONENT(RaidHpControl, Component)

public:
    enum class Size { small, Big, Critical };
    enum class HpColor { Monster, Hero, Heal, Ciritical, Aggro };

    struct ColorPair {
        Color Top;
        Color Bottom;
        float ShowTime = 1;
        FIELDS(Top, Bottom, ShowTime)
    };

    // Does all three steps with a number from the run screen, if there is one and it has a number free.
    static void Show(int number, const Object& target, HpColor color, Size size);

    void SetText(int number, const Object& target, HpColor color, Size size);
    void SetTextColor(const ColorPair& colorPair);
    // Gives it back to the pool once it has had its time.
    void StartHide() { StartRoutine(HideLater()); }

    void OnActive() override { SetActive(true); }
    void OnDeactivate() override { SetActive(false); }

private:
    const ColorPair& PairOf(HpColor color) const;
    Routine HideLater();

    Ref<Label> m_HpLabel;
    Ref<::TweenPosition> TweenPosition;
    ColorPair m_ColorMonster;
    ColorPair m_ColorHero;
    ColorPair m_ColorHeal;
    ColorPair m_ColorCritical;
    ColorPair m_ColorAggro;
    float m_ShowTime = 0;
};
