/*
 * Picks one ability's value and gold price out of a level-table row, and joins two rows into a
 * level-up offer.
 */
#include "gamestate/merchant/CharUpGradeUIData.h"

using MV::Table::CharLevelTableInfo;

AbilityLevel::AbilityLevel(const CharLevelTableInfo& row, CharLevelUpType type)
{
    const auto take = [this](auto valueColumn, int goldColumn) {
        value = static_cast<float>(valueColumn);
        levelUpGold = goldColumn;
    };
    switch (type) {
    case CharLevelUpType::HP: take(row.hp, row.hpLvUpAmt); break;
    case CharLevelUpType::SPEED: take(row.spd, row.spdLvUpAmt); break;
    case CharLevelUpType::SALEBONUS: take(row.saleBonus, row.saleBonusLvUpAmt); break;
    case CharLevelUpType::POTIONMAX: take(row.potion, row.potionLvUpAmt); break;
    default: break;
    }
}

// The price comes from the current row, because a row holds the cost of leaving its level: an
// offer from 3 to 4 shows the value of row 4 and the gold of row 3.
CharUpGradeUIData::CharUpGradeUIData(const CharLevelTableInfo& current, const CharLevelTableInfo& next,
                                     CharLevelUpType type)
    : NextLevel(next.level), CurLevel(current.level), NextValue(AbilityLevel(next, type).value),
      CurValue(AbilityLevel(current, type).value), Type(type), LvUpGold(AbilityLevel(current, type).levelUpGold)
{}
