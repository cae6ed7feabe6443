#pragma once

#include "foundation/tables/PlayerTables.h"
#include "gamestate/merchant/CharLevelUpType.h"

// What one row of the level table says about one ability; all 0 for DEFAULT.
struct AbilityLevel {
    AbilityLevel(const MV::Table::CharLevelTableInfo& row, CharLevelUpType type);

    float value = 0;
    int levelUpGold = 0; // 0 at the highest level
};

// The offer to raise one of the merchant's abilities, as the level-up popup shows it.
struct CharUpGradeUIData {
    CharUpGradeUIData() = default;
    CharUpGradeUIData(const MV::Table::CharLevelTableInfo& current, const MV::Table::CharLevelTableInfo& next,
                      CharLevelUpType type);

    int NextLevel = 0;
    int CurLevel = 0;
    float NextValue = 0;
    float CurValue = 0;
    CharLevelUpType Type = CharLevelUpType::DEFAULT;
    int LvUpGold = 0;
};
