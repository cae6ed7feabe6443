#pragma once

// The numbers that shape the raid, as plain records that the scene's file fills in: the fever gauge, which also keeps
// its state here, and what each skill costs and how long it lasts.

#include "run/stage/RaidLink.h"

struct GauageSystem {
    void Amount() { Add(m_FeverGuageAmount); }
    void AmountPointGauge() { Add(m_FeverPointGuageAmount); }
    float GetSlideValue() const { return static_cast<float>(m_FeverGuageValue) / static_cast<float>(m_FeverGuageMax); }
    // False, and nothing is taken, when it holds less.
    bool Pay(int cost);

    // The pointer has gone down; it has been held for another frame.
    void StartHold();
    void Hold(float seconds);

    // Holding pays the first amount after this time, and again every second.
    float m_TouchHoldSec = 0;
    int m_FeverGuageAmount = 0;
    // For reaching a track point of the kind GaugeType.
    int m_FeverPointGuageAmount = 0;
    int m_FeverGuageMax = 0;
    int m_FeverGuageValue = 0;
    float m_HoldCountSec = 0;
    float m_RunngngCountSec = 0;
    RaidLink::PointGaugeType GaugeType = RaidLink::PointGaugeType::StartPoint;
    // Whether holding pays, and whether track points do.
    bool UseCurrentGauge = true;
    bool UsePointGauge = false;
    FIELDS(m_TouchHoldSec, m_FeverGuageAmount, m_FeverPointGuageAmount, m_FeverGuageMax, m_FeverGuageValue, GaugeType,
           UseCurrentGauge, UsePointGauge)

private:
    void Add(int amount) { m_FeverGuageValue = std::min(m_FeverGuageMax, m_FeverGuageValue + amount); }
};

struct RaidSkill {
    int FeverPoint = 0; // its cost
    float SkillTime = 0;
    FIELDS(FeverPoint, SkillTime)
};

struct SkillCart : RaidSkill {
    float FeverSpeed = 0;
    FIELDS_WITH_BASE(RaidSkill, FeverSpeed)
};

struct SkillWarrior : RaidSkill {
    float ArmorRatio = 0;
    FIELDS_WITH_BASE(RaidSkill, ArmorRatio)
};

struct SkillArcher : RaidSkill {
    int FeverAttackPoint = 0;
    FIELDS_WITH_BASE(RaidSkill, FeverAttackPoint)
};

using SkillWizzard = RaidSkill;
