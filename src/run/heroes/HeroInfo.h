#pragma once

// What a hero is made from: a plain value that is known by its uid. The hero of a stage has only the uid, the class and
// the parts filled in.

#include "foundation/tables/TableEnums.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct HeroInfo {
    bool Equals(const HeroInfo& other) const { return uid == other.uid; }
    int CompareTo(const HeroInfo& other) const { return (uid > other.uid) - (uid < other.uid); }
    const std::vector<std::string>& Parts() const { return IsGraduated ? finalListPartRes : listPartRes; }

    std::int64_t uid = -1;
    int idNum = 0;
    int DungeonNum = 1;
    int FloorNum = 0;
    int Exp = 0;
    int Level = 1;
    HeroClassType ClassType = HeroClassType::None;
    int QuestId = 0;
    int RewStar = 0;
    int Strength = 0;
    HeroGender Gender = HeroGender::Male;
    std::string StrPartRes; // the parts in one text, between vertical bars
    std::vector<std::string> listPartRes;
    int Hp = 0;
    int AttackPoint = 0;
    float AttackInterval = 0;
    std::array<int, 3> EquipIds{};
    std::string Name;
    std::string Job;
    // These three apply once he has graduated.
    int BaseHp = 0;
    int BaseSTR = 0;
    std::vector<std::string> finalListPartRes;
    int WeaponId = 0;
    int ArmorId = 0;
    int AccId = 0;
    int MaxStamina = 0;
    int CurrStamina = 0;
    int MaxStrength = 0;
    int EquipStrength = 0;
    bool IsGraduated = false;
    int m_SkinId = 0;
    FIELDS(uid, idNum, DungeonNum, FloorNum, Exp, Level, ClassType, QuestId, RewStar, Strength, Gender, StrPartRes,
           listPartRes, Hp, AttackPoint, AttackInterval, EquipIds, Name, Job, BaseHp, BaseSTR, finalListPartRes,
           WeaponId, ArmorId, AccId, MaxStamina, CurrStamina, MaxStrength, EquipStrength, IsGraduated, m_SkinId)
};
