#pragma once

#include "engine/data/Fields.h"

// The enumerations that table cells may name.

enum class HeroClassType { None, Warrior, Wizard, Archer, Count };
ENUM_NAMES(HeroClassType, None, Warrior, Wizard, Archer, Count)

enum class HeroGender { Male, Female };
ENUM_NAMES(HeroGender, Male, Female)

// Bit flags: a selection takes every item whose category shares a bit with its mask.
enum class ItemCategoryType {
    None = 0,
    Currency = 1,
    Potion = 2,
    Material = 4,
    Weapon = 8,
    Armor = 16,
    Accessory = 32,
    All = 63,
};
ENUM_NAMES(ItemCategoryType, None, Currency, Potion, Material, Weapon, Armor, Accessory, All)

constexpr ItemCategoryType operator|(ItemCategoryType a, ItemCategoryType b)
{
    return static_cast<ItemCategoryType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool SharesCategory(ItemCategoryType a, ItemCategoryType b)
{
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

// What a quest can ask for.
enum class QuestType {
    None,
    StageClear,
    StageClearedFirst,
    RequestItem,
    LevelUpWorker,
    UpPlayerHPLv,
    UpPlayerSPDLv,
    AnyStageClear,
    LevelUpAnyWorker,
    PlayerHPLv,
    PlayerSPDLv,
    ItemIsInInvenCheck,
    ArtifactEquipCheck,
    TombStageClearedFirst,
};
ENUM_NAMES(QuestType, None, StageClear, StageClearedFirst, RequestItem, LevelUpWorker, UpPlayerHPLv, UpPlayerSPDLv,
           AnyStageClear, LevelUpAnyWorker, PlayerHPLv, PlayerSPDLv, ItemIsInInvenCheck, ArtifactEquipCheck,
           TombStageClearedFirst)
