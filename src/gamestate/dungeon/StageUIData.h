#pragma once

#include "foundation/tables/HeroIconTable.h"
#include "foundation/tables/ItemTables.h"
#include "gamestate/dungeon/DungeonData.h"

// The stages, their heroes and their rewards as the world map, the hero screens and the run show them. Each record is
// a snapshot, owned by the screen that asked the DungeonController for it. A dungeon's name is a text key, a hero's
// name is display text, and a texture name is the hero's number.

// One reward item.
struct RewardUIData {
    RewardUIData() = default;
    RewardUIData(const MV::Table::ItemTableInfo& item, int count);

    int IdNum = 0;
    std::string Name; // text key
    int Count = 0;
    std::string SpriteName;
};

// What a stage pays at one level of its hero: the item of that level and of each below, counted by item.
struct RewardSlotUIData {
    RewardSlotUIData() = default;
    RewardSlotUIData(const MV::Table::StageInfoTableInfo& stage, int level);

    int Level = 0;
    std::vector<RewardUIData> RewardList;
};

// One reward cell of the stage selection and of a run's result.
struct StageRewardUIData {
    StageRewardUIData() = default;
    StageRewardUIData(bool isLock, int openLevel, int count, int itemId);

    bool IsLock = false; // the hero has yet to reach OpenLevel
    int OpenLevel = 0;
    int ItemCount = 0;
    std::string ItemSpriteName;
    int ItemId = 0;
};

// A stage on the world map.
struct DungeonUIData {
    DungeonUIData() = default;
    DungeonUIData(const MV::Table::StageInfoTableInfo& stage, const DungeonData& progress);

    RewardSlotUIData rewarditemData;
    int IdNum = 0;
    int DungeonNum = 0;
    int FloorNum = 0;
    std::string Name;
    bool IsClear = false;
    bool IsOpen = false;
    bool IsLock = false;
    int Energy = 0;
    int Level = 0;
    int HeroNum = 0;
    std::string HeroName;
    int ClearGold = 0;
};

// The dots that lead from dungeon to dungeon.
struct DungeonNaviUIData {
    int CurrentDungeonNum = 0;
    std::vector<bool> DungeonOpen;
};

// The popup from which a stage is entered.
struct StageSelectHeroUIData {
    StageSelectHeroUIData() = default;
    StageSelectHeroUIData(const MV::Table::StageInfoTableInfo& stage, const DungeonData& progress,
                          std::vector<StageRewardUIData> rewards);

    int idNum = 0;
    int dungeonNum = 0;
    int stageNum = 0; // the floor
    std::string dungeonName;
    std::string textureName;
    std::string heroName;
    int heroLevel = 0;
    int energy = 0;
    int gold = 0;
    std::vector<StageRewardUIData> rewardData;
};

// A stage that is offered as the source of a wanted item.
struct DungeonShortcutUIData {
    DungeonShortcutUIData() = default;
    DungeonShortcutUIData(const MV::Table::StageInfoTableInfo& stage, const DungeonData& progress);

    int StageID = 0;
    std::string Description; // display text
    bool IsOpen = false;
    bool IsLock = false;
};

// A hero in the list of heroes.
struct DungeonHeroUIData {
    DungeonHeroUIData() = default;
    DungeonHeroUIData(const MV::Table::StageInfoTableInfo& stage, const DungeonData& progress);

    std::string TextureName() const { return std::to_string(HeroNum); }

    int IdNum = 0; // of the stage
    int HeroNum = 0;
    std::string DungeonFloorNum; // such as 2-5
    int DungeonNum = 0;
    int Level = 0;
};

// A hero's own page.
struct DungeonHeroDetailUIData {
    DungeonHeroDetailUIData() = default;
    DungeonHeroDetailUIData(const MV::Table::StageInfoTableInfo& stage, const DungeonData& progress,
                            std::vector<RewardSlotUIData> rewards);

    int idNum = 0;
    int dungeonNum = 0;
    std::string dungeonName;
    std::string textureName;
    std::string heroName;
    int heroLevel = 0;
    int needStar = 0;                         // the hearts for the next level
    std::vector<RewardSlotUIData> rewardData; // of the levels 1 to 3
};

// What a run builds its hero from.
struct IngameHeroUIData {
    IngameHeroUIData() = default;
    explicit IngameHeroUIData(const MV::Table::HeroIconTableInfo& hero)
        : heroClass(hero.heroClass), heroId(hero.idNum), resParts(hero.partRes)
    {}

    HeroClassType heroClass = HeroClassType::None;
    int heroId = 0;
    std::vector<std::string> resParts;
};
