#include "tools/content/checks/TableCheck.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

namespace content {

namespace {

using namespace MV::Table;

constexpr int Gold = 101;
constexpr int FirstStage = 20001;
constexpr int FirstArtifact = 30001;
// The tomb's three doors.
constexpr int EasyTomb = 101;
constexpr int HardTomb = 103;
// The items that the inventory counts as money, whatever their number.
constexpr int Currencies[] = {101, 102, 103, 104, 105, 201, 301, 302};
// The daily reward's popup has a slot for each day of the cycle.
constexpr int DaysShown = 7;

// Whether the forge has a tab for things of this kind.
bool IsForged(ItemCategoryType category)
{
    using enum ItemCategoryType;
    return category == Material || category == Weapon || category == Armor || category == Accessory;
}

// The kinds of item that a held record can be made of.
bool IsKind(ItemCategoryType category)
{
    return IsForged(category) || category == ItemCategoryType::Currency || category == ItemCategoryType::Potion;
}

// Numbered rows that go 1, 2, 3 and so on.
template <class Row>
void CheckCountsFromOne(const TableCheck& check, int Row::*number, std::string_view what)
{
    int expected = 1;
    for (const Row& row : check.Rows<Row>()) {
        check.Require(row.*number == expected, row, "{} must count up from 1, and this is {}, not {}", what,
                      row.*number, expected);
        ++expected;
    }
}

void CheckStages(const TableCheck& check)
{
    int id = FirstStage;
    bool tombOpen = false;
    for (const StageInfoTableInfo& stage : check.Rows<StageInfoTableInfo>()) {
        check.Require(stage.idNum == id, stage, "stage ids must count up from {}, and this is {}, not {}", FirstStage,
                      stage.idNum, id);
        ++id;
        check.Require(!tombOpen || stage.iTombModeOn == 1, stage, "iTombModeOn must stay 1 once the tomb has opened");
        tombOpen = tombOpen || stage.iTombModeOn == 1;
    }

    // The town's messages name the stage that opens each of these, and without one it would never open.
    const auto& stages = check.Rows<StageInfoTableInfo>();
    if (stages.empty())
        return;
    for (const auto& [flag, opened] : {std::pair(&StageInfoTableInfo::iGiftBoxOn, "the gift box"),
                                       std::pair(&StageInfoTableInfo::iTombModeOn, "the tomb")})
        check.Require(std::ranges::count(stages, 1, flag) > 0, stages.front(), "no stage opens {}", opened);
}

// The world map has a page for each dungeon and a button for each page, and shows a dungeon's floors in table order on
// its page; clearing a stage opens the next row. As many as templates/Prefab/ScenePrefab/WorldMap/UIDungeonSlot.yaml
// has room for.
constexpr int DungeonsOnTheMap = 5;
constexpr int FloorsOnAPage = 5;

void CheckDungeons(const TableCheck& check)
{
    int dungeon = 0;
    int floor = 0;
    for (const StageInfoTableInfo& stage : check.Rows<StageInfoTableInfo>()) {
        const bool isNext = stage.dungeonNum == dungeon + 1;
        if (isNext || (stage.dungeonNum == dungeon && dungeon != 0)) {
            const int expected = isNext ? 1 : floor + 1;
            check.Require(
                stage.floorNum == expected, stage,
                "the floors of dungeon {} must be 1 to its last once each, in order: this is floor {}, not {}",
                stage.dungeonNum, stage.floorNum, expected);
            // Past a floor that is missing or twice, so that the rest of the dungeon is not blamed for it.
            floor = std::max(expected, stage.floorNum);
        } else {
            check.Require(false, stage, "dungeon numbers must count up from 1 without a gap, and {} follows {}",
                          stage.dungeonNum, dungeon);
            floor = stage.floorNum;
        }
        dungeon = stage.dungeonNum;
        check.Require(stage.floorNum <= FloorsOnAPage, stage, "a page of the world map shows {} floors, not floor {}",
                      FloorsOnAPage, stage.floorNum);
        check.Require(stage.dungeonNum <= DungeonsOnTheMap, stage, "the world map shows {} dungeons, not dungeon {}",
                      DungeonsOnTheMap, stage.dungeonNum);
    }
}

void CheckArtifacts(const TableCheck& check)
{
    constexpr int Stats = std::tuple_size_v<decltype(ArtifactLvUpTableInfo::stat)>;
    int index = 0;
    for (const ArtifactTableInfo& artifact : check.Rows<ArtifactTableInfo>()) {
        check.Require(artifact.IDNum == FirstArtifact + index && artifact.iFuction == index + 1, artifact,
                      "this row must be artifact {} with function {}", FirstArtifact + index, index + 1);
        check.Require(artifact.iFuction >= 1 && artifact.iFuction <= Stats, artifact,
                      "function {} is outside the {} stats that tb_artifactlvupinfo gives", artifact.iFuction, Stats);
        ++index;
    }
}

// A level's row is found by its number and the next level's as the row after it; the last costs nothing, since no
// level follows it.
template <class Row>
void CheckLevels(const TableCheck& check, std::initializer_list<int Row::*> costs)
{
    const std::vector<Row>& levels = check.Rows<Row>();
    check.RequireOfTable<Row>(!levels.empty(), "there is no level 1");
    CheckCountsFromOne(check, &Row::level, "levels");
    if (!levels.empty())
        check.Require(std::ranges::all_of(costs, [&](int Row::*cost) { return levels.back().*cost == 0; }),
                      levels.back(), "the last level must cost no gold, since none follows it");
}

void CheckSystemConstants(const TableCheck& check)
{
    const SysCommonTableInfo* constants = check.Table<SysCommonTableInfo>().GetInfo(SysCommonTableInfo::InUse);
    check.RequireOfTable<SysCommonTableInfo>(
        constants != nullptr, "there is no row {}, which holds the system constants", SysCommonTableInfo::InUse);
    if (!constants)
        return;
    // Each is the length of a countdown that grants one potion or ticket.
    for (const auto& [column, seconds] : {std::pair{"potionRecoverySec", constants->potionRecoverySec},
                                          std::pair{"ticketRecoverySec", constants->ticketRecoverySec}})
        check.Require(seconds > 0, *constants, "{} must be 1 second or more, not {}", column, seconds);
}

// The map lists a difficulty's floors in the table's order and finds the player's row of ten by the floor's number; a
// clear opens the row after. So each difficulty, one after the other, counts its floors up from 1.
void CheckTomb(const TableCheck& check)
{
    const std::vector<TombInfoTableInfo>& floors = check.Rows<TombInfoTableInfo>();
    int previous = 0;
    // Wide enough to count on from any cell.
    std::int64_t difficulty = EasyTomb - 1;
    std::int64_t floorNum = 0;
    for (const TombInfoTableInfo& floor : floors) {
        check.Require(floor.idNum > previous, floor, "tomb ids must ascend, and {} follows {}", floor.idNum, previous);
        previous = floor.idNum;

        const bool isNextFloor = floor.stageNum == difficulty && floor.floorNum == floorNum + 1;
        const bool isNextDifficulty =
            floor.stageNum == difficulty + 1 && floor.stageNum <= HardTomb && floor.floorNum == 1;
        const std::string orNext =
            difficulty < HardTomb ? fmt::format(" or floor 1 of difficulty {}", difficulty + 1) : "";
        if (&floor == &floors.front())
            check.Require(isNextDifficulty, floor,
                          "the tomb must begin with floor 1 of difficulty {}, not floor {} of {}", EasyTomb,
                          floor.floorNum, floor.stageNum);
        else
            check.Require(isNextFloor || isNextDifficulty, floor,
                          "this row must be floor {} of difficulty {}{}, not floor {} of {}", floorNum + 1, difficulty,
                          orNext, floor.floorNum, floor.stageNum);
        difficulty = floor.stageNum;
        floorNum = floor.floorNum;

        // A monster's leg takes its length divided by its speed times the rate and 1.
        check.Require(floor.fMonsterSPDRate > -1, floor,
                      "fMonsterSPDRate must be above -1, or monsters cannot move, not {}", floor.fMonsterSPDRate);
        check.Require(floor.iMonsterDmg >= 0, floor, "iMonsterDmg must not be below 0, as {} is", floor.iMonsterDmg);
        check.Require(floor.fBossSPD >= 0, floor, "fBossSPD must not be below 0, as {} is", floor.fBossSPD);
    }
    if (!floors.empty())
        check.Require(difficulty == HardTomb, floors.back(),
                      "each of the tomb's doors needs floors, up to difficulty {}", HardTomb);
}

// The number that a request asks for, a count or a level, in one column or the other by its kind; none for a kind that
// asks for no number.
std::optional<int> TargetOf(const MainQuestInfo& request)
{
    using enum QuestType;
    switch (request.questType) {
    case StageClear:
    case RequestItem:
    case LevelUpWorker:
    case UpPlayerHPLv:
    case UpPlayerSPDLv: return request.requestValue;
    case AnyStageClear:
    case LevelUpAnyWorker:
    case PlayerHPLv:
    case PlayerSPDLv: return request.requestID;
    default: return std::nullopt;
    }
}

void CheckMainQuests(const TableCheck& check)
{
    constexpr int LastKind = static_cast<int>(QuestType::TombStageClearedFirst);
    int order = 1;
    for (const MainQuestTableInfo& quest : check.Rows<MainQuestTableInfo>()) {
        check.Require(quest.iOrder == order, quest, "iOrder must count up from 1, and this is {}, not {}", quest.iOrder,
                      order);
        ++order;
        int number = 0;
        for (const MainQuestInfo& request : quest.questRequest) {
            ++number;
            const int kind = static_cast<int>(request.questType);
            check.Require(kind >= 0 && kind <= LastKind, quest, "request {} is of kind {}, which there is not", number,
                          kind);
            const std::optional<int> target = TargetOf(request);
            check.Require(!target || *target >= 1, quest, "request {} must ask for at least 1, not {}", number,
                          target.value_or(0));
        }
        for (const int id : quest.questReward)
            if (const RewardTableInfo* reward = check.Table<RewardTableInfo>().GetInfo(id))
                check.Require(std::ranges::count_if(reward->arrayItemInfo, &ItemPossInfo::poss) == 1, *reward,
                              "a main quest's reward must have one entry, or game and server may draw differently");
    }
}

// A draw adds its weights up in an int, and pays the entry that it draws.
void CheckRewards(const TableCheck& check)
{
    for (const RewardTableInfo& reward : check.Rows<RewardTableInfo>()) {
        std::int64_t sum = 0;
        for (const ItemPossInfo& entry : reward.arrayItemInfo) {
            check.Require(entry.poss >= 0, reward, "weight {} is below 0", entry.poss);
            check.Require(entry.idNum == 0 || entry.count >= 1, reward, "an entry's count must be at least 1, not {}",
                          entry.count);
            sum += std::max(entry.poss, 0);
        }
        check.Require(sum > 0, reward, "no entry has a chance");
        check.Require(sum <= std::numeric_limits<int>::max(), reward, "the weights add up to {}, past an int", sum);
    }
}

// A chain's steps are the ids before its first 0, and the step bar counts every id. The town has a spot for each of
// four slots, which open one after another.
void CheckSideQuests(const TableCheck& check)
{
    for (const SubQuestGroupInfo& chain : check.Rows<SubQuestGroupInfo>()) {
        const auto end = std::ranges::find(chain.subQuests, 0);
        check.Require(end != chain.subQuests.begin() && std::all_of(end, chain.subQuests.end(), std::logical_not()),
                      chain, "a side quest needs a first step, and no step after a 0, not {}",
                      fmt::join(chain.subQuests, ", "));
    }
    for (const SubQuestMemberInfo& step : check.Rows<SubQuestMemberInfo>())
        check.Require(step.requestItems.idNum == 0 || step.requestItems.count >= 1, step,
                      "a step must ask for at least 1 of its item, not {}", step.requestItems.count);

    constexpr int MostSlots = 4;
    int slotNum = 1;
    int previous = std::numeric_limits<int>::min();
    for (const SubQuestSlotTableInfo& slot : check.Rows<SubQuestSlotTableInfo>()) {
        check.Require(slot.slotNum == slotNum++ && slot.slotNum <= MostSlots, slot,
                      "slots must count up from 1 to at most {}, and this is {}", MostSlots, slot.slotNum);
        check.Require(slot.stageNum > previous, slot, "slots must open at ascending stages, and {} follows {}",
                      slot.stageNum, previous);
        previous = slot.stageNum;
    }
}

void CheckItems(const TableCheck& check)
{
    for (const ItemTableInfo& item : check.Rows<ItemTableInfo>()) {
        const bool isCurrency = std::ranges::find(Currencies, item.IDNum) != std::end(Currencies);
        check.Require(IsKind(item.eCategory), item, "eCategory must be one kind of item, not {}",
                      EnumName(item.eCategory));
        const bool isMarked = item.eCategory == ItemCategoryType::Currency;
        check.Require(!isCurrency || isMarked, item, "this item is money, so its eCategory must be Currency, not {}",
                      EnumName(item.eCategory));
        check.Require(isCurrency || !isMarked, item, "only the items {} are money", fmt::join(Currencies, ", "));
        check.Require(item.iBundle >= 1, item, "iBundle must be at least 1, not {}", item.iBundle);
        check.Require(item.iSellPrice >= 0, item, "iSellPrice must not be negative, as {} is", item.iSellPrice);
    }
}

void CheckRecipes(const TableCheck& check)
{
    for (const CraftTableInfo& recipe : check.Rows<CraftTableInfo>()) {
        if (const ItemTableInfo* product = check.Table<ItemTableInfo>().GetInfo(recipe.iRewItemType))
            check.Require(IsForged(product->eCategory), recipe, "the forge has no tab for item {}", product->IDNum);
        for (const ItemInfo& material : recipe.item)
            check.Require(material.idNum == 0 || material.count >= 1, recipe,
                          "a material's count must be at least 1, not {}", material.count);
        check.Require(recipe.iGoldFee >= 0, recipe, "iGoldFee must not be negative, as {} is", recipe.iGoldFee);
    }
    CheckCountsFromOne(check, &ForgeUpgradeCostTableInfo::iForgeLevel, "forge levels");
}

// The popup shows the count of each day in its slot and marks the days up to today.
void CheckDailyRewards(const TableCheck& check)
{
    const std::vector<DailyRewardTableInfo>& days = check.Rows<DailyRewardTableInfo>();
    for (int index = 0; index < std::ssize(days); ++index)
        check.Require(days[index].day == index + 1 && index < DaysShown, days[index],
                      "the days must be 1 to {}, and this is {}", DaysShown, days[index].day);
    if (!days.empty())
        check.Require(std::ssize(days) >= DaysShown, days.back(), "the days must be 1 to {}", DaysShown);
}

void CheckInventory(const TableCheck& check)
{
    CheckCountsFromOne(check, &InventoryTableInfo::invenLevel, "inventory levels");
    for (const InventoryTableInfo& level : check.Rows<InventoryTableInfo>()) {
        const bool isLast = &level == &check.Rows<InventoryTableInfo>().back();
        const bool goldAlone =
            level.items[0].idNum == Gold && std::ranges::count_if(level.items, &ItemInfo::idNum) == 1;
        check.Require(isLast || goldAlone, level, "an upgrade must cost gold alone");
        check.Require(level.slotCount >= 1, level, "slotCount must be at least 1, not {}", level.slotCount);
    }
}

} // namespace

void CheckAssumptions(const TableCheck& check)
{
    CheckStages(check);
    CheckDungeons(check);
    CheckArtifacts(check);
    CheckLevels<ArtifactLvUpTableInfo>(check, {&ArtifactLvUpTableInfo::needGold});
    CheckLevels<CharLevelTableInfo>(check, {&CharLevelTableInfo::hpLvUpAmt, &CharLevelTableInfo::spdLvUpAmt,
                                            &CharLevelTableInfo::saleBonusLvUpAmt, &CharLevelTableInfo::potionLvUpAmt});
    CheckSystemConstants(check);
    CheckTomb(check);
    CheckMainQuests(check);
    CheckRewards(check);
    CheckSideQuests(check);
    CheckInventory(check);
    CheckItems(check);
    CheckRecipes(check);
    CheckDailyRewards(check);
}

} // namespace content
