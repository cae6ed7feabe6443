#pragma once

// All that the cart, its skills and the stage manager know of the boss raid. The raid's driver and its boss implement
// these two, so that the run does not depend on the raid.

#include "run/hud/RaidHpControl.h"

#include <optional>

class RaidLink {
public:
    // The kind of track point that fills the fever gauge.
    enum class PointGaugeType { StartPoint, EndCyclePoint, EndReversePoint, WayPoint, StopPoint };

    // The scene's active component that is a RaidLink; null outside the raid.
    static RaidLink* Find();

    virtual ~RaidLink() = default;

    // Nothing when arrivals do not fill the gauge.
    virtual std::optional<PointGaugeType> GaugePointType() const = 0;
    virtual void SetAmountGauge() = 0;
    // A wind effect for the cart to keep, which it shows and hides by the effect's object; null if there is none left.
    virtual Component* TakeSkillWind() = 0;
    virtual void OnGameLose(bool isPlayerDeath) = 0;
};

ENUM_NAMES(RaidLink::PointGaugeType, StartPoint, EndCyclePoint, EndReversePoint, WayPoint, StopPoint)

// On the raid's object with the tag "BossMonster".
class RaidBoss : public Component {
    COMPONENT(RaidBoss, Component)

public:
    virtual void StartAttack() = 0;
    virtual void SetDamage(int damage, RaidHpControl::HpColor color, RaidHpControl::Size size) = 0;
};
