#pragma once

#include "foundation/tables/TableLoader.h"

// The merchant's ability levels, the daily rewards and the system constants.
namespace MV::Table {

// One level of the merchant's abilities: each one's value, and the gold that its next step costs.
struct CharLevelTableInfo : TableInfo {
    static constexpr std::string_view File = "Script/tb_charlevel";

    int level = 0;
    int hp = 0;
    int hpLvUpType = 0;
    int hpLvUpAmt = 0;
    float spd = 0;
    int spdLvUpType = 0;
    int spdLvUpAmt = 0;
    float saleBonus = 0;
    int saleBonusLvUpType = 0;
    int saleBonusLvUpAmt = 0;
    int potion = 0;
    int potionLvUpType = 0;
    int potionLvUpAmt = 0;
    FIELDS(level, hp, hpLvUpType, hpLvUpAmt, spd, spdLvUpType, spdLvUpAmt, saleBonus, saleBonusLvUpType,
           saleBonusLvUpAmt, potion, potionLvUpType, potionLvUpAmt)

    int Key() const { return level; }
};

class CharLevelTableLoader : public TableLoader<CharLevelTableLoader, CharLevelTableInfo> {};

// One day of the login reward.
struct DailyRewardTableInfo : TableInfo {
    static constexpr std::string_view File = "Script/tb_dailyreward";

    int day = 0;
    int rewardItem = 0;
    int count = 0;
    std::string script;
    FIELDS(day, rewardItem, count, script)

    int Key() const { return day; }
};

class DailyRewardTableLoader : public TableLoader<DailyRewardTableLoader, DailyRewardTableInfo> {};

// One set of system constants; ConfigManager::Option() is the set in use.
struct SysCommonTableInfo : TableInfo {
    static constexpr std::string_view File = "Script/tb_syscommon";
    // The key of the set that the game uses.
    static constexpr int InUse = 3;

    int option = 0;
    int initialUserGold = 0;
    int maxUserGold = 0;
    int initialUserHeart = 0;
    int maxUserHeart = 0;
    int maxUserPotion = 0;
    int potionRecoverySec = 0;
    int refreshQuestSec = 0; // until a given-up side quest is renewed
    SkippedCell refreshQuestCost;
    int refreshQuestCostAmount = 0;
    int slot2OpenGold = 0;
    int slot3OpenGold = 0;
    int artifactBoxFreeCount = 0;
    int giftBoxFreeCount = 0;
    int giftBoxCurrencyType = 0;
    int giftBoxCurrencyAmount = 0;
    int initialUserCrystal = 0;
    int maxUserCrystal = 0;
    int giftBoxRemainSec = 0;
    int maxTicket = 0;
    int CrystalForThombMode = 0; // starts the tomb without a ticket
    int artifactBoxRemainSec = 0;
    int ticketRecoverySec = 0;
    FIELDS(option, initialUserGold, maxUserGold, initialUserHeart, maxUserHeart, maxUserPotion, potionRecoverySec,
           refreshQuestSec, refreshQuestCost, refreshQuestCostAmount, slot2OpenGold, slot3OpenGold,
           artifactBoxFreeCount, giftBoxFreeCount, giftBoxCurrencyType, giftBoxCurrencyAmount, initialUserCrystal,
           maxUserCrystal, giftBoxRemainSec, maxTicket, CrystalForThombMode, artifactBoxRemainSec, ticketRecoverySec)

    int Key() const { return option; }
};

class SysCommonTableLoader : public TableLoader<SysCommonTableLoader, SysCommonTableInfo> {};

} // namespace MV::Table
