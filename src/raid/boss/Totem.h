#pragma once

// A pillar that the boss raises to take the damage meant for it. It stands, is crashed at a tenth of its hit points,
// and breaks at none. Its object owns it; its bar moves to the interface when it starts.

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

class Animator;
class HpBar;

// How many cells wide it stands.
enum class TotemType { Grid1, Grid2 };
ENUM_NAMES(TotemType, Grid1, Grid2)

struct TotemData {
    bool operator==(const TotemData&) const = default;

    int Hp = 0;
    Vec3 TotemPosition{0};
    TotemType Type = TotemType::Grid1;
    FIELDS(Hp, TotemPosition, Type)
};

class Totem : public Component {
    COMPONENT(Totem, Component)

public:
    void SetTotem(const TotemData& data);
    // Answers the hit points that are left.
    int SetDamage(int damage);

    // It is the one that takes the damage from now on.
    void OnVitalize() const;
    void PlayDie() const;
    // Flinches a moment later.
    Routine OnDamage();

    void OnEnable() override { CurrentHp = MaxHp; }
    void OnStart() override;
    void OnDestroy() override;

    int MaxHp = 0;
    int CurrentHp = 0;
    Vec3 PositionVector{0};
    bool isCrashed = false;
    TotemType totemType = TotemType::Grid1;

private:
    Ref<Animator> totemAnimator;
    Ref<HpBar> m_HpBar;
    // In interface units.
    float barHeight = 0;
};
