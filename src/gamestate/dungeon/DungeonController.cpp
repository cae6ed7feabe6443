// The questions about stages and the tomb. The commands are in DungeonControllerRuns.cpp.

#include "gamestate/dungeon/DungeonController.h"

#include "foundation/config/ConfigManager.h"
#include "foundation/resources/DataFault.h"
#include "foundation/text/Texts.h"
#include "gamestate/common/Lookup.h"
#include "gamestate/dungeon/DungeonManager.h"
#include "gamestate/dungeon/IngameDungeonContoller.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <ranges>

using namespace MV::Table;

namespace {

const DungeonManager& Dungeons()
{
    return DungeonManager::Instance();
}

const StageInfoTableInfo& Stage(int stageId)
{
    // An unknown id is reported and gives the empty row, so callers can read the result without a
    // test.
    return RowOf<StageInfoTableLoader>(stageId);
}

// Every row has its record. A stage without a row is reported by RowOf, and an empty record stands in.
const DungeonData& ProgressOf(const StageInfoTableInfo& stage)
{
    if (const DungeonData* progress = Dungeons().GetDungeonData(stage.idNum))
        return *progress;
    static const PerApplication<DungeonData> none{DungeonData(StageInfoTableInfo{})};
    return *none;
}

int HeroLevel(int stageId)
{
    return ProgressOf(Stage(stageId)).DungeonLevel();
}

bool Pays(const StageInfoTableInfo& stage, int itemId)
{
    // The levels are all tried, whatever level the hero has now, so an item that only level 3 pays
    // counts from the start.
    for (int level = 1; level <= DungeonController::DungeonMaxLevel; ++level)
        if (stage.RewItemType(level) == itemId)
            return true;
    return false;
}

// The first stage that has the flag, to which the messages about what is still shut point. Without one the table is
// damaged, and the messages name no stage.
const StageInfoTableInfo* FirstStageWith(int StageInfoTableInfo::*flag, std::string_view opened)
{
    // The flag's member pointer serves as the key, so FindBy returns the first row in table order
    // whose flag is exactly 1.
    const StageInfoTableInfo* stage = FindBy(StageInfoTableLoader::Instance().ToList(), 1, flag);
    if (!stage)
        DataFault::Report(StageInfoTableInfo::File, fmt::format("no stage opens {}", opened));
    return stage;
}

// The world map has a page for each dungeon from 1 to the last, and each page shows its floors from 1 up. The count
// stops before the first dungeon that has no stages, so that every page has some; a table laid out otherwise is
// damaged.
int CountDungeons()
{
    std::map<int, std::vector<int>> floors;
    for (const StageInfoTableInfo& stage : StageInfoTableLoader::Instance().ToList())
        if (stage.idNum != 0) // the blank line after the last
            floors[stage.dungeonNum].push_back(stage.floorNum);
    // With dungeons 1, 2 and 4 the count stops at 2 while the map holds 3, so the gap is reported
    // and the map shows two pages. A dungeon numbered 0 or less is caught in the same way.
    int count = 0;
    while (floors.contains(count + 1))
        ++count;
    if (count != std::ssize(floors))
        DataFault::Report(StageInfoTableInfo::File, "the dungeon numbers do not run from 1 without a gap");
    for (auto& [dungeon, ofDungeon] : floors) {
        // The table may list floors in any order, so they are sorted before the comparison with 1
        // to their number. Floors 1, 2, 2 are compared with 1, 2, 3 and reported, as are 1, 3
        // against 1, 2. The report does not alter the count.
        std::ranges::sort(ofDungeon);
        if (!std::ranges::equal(ofDungeon, std::views::iota(1, static_cast<int>(ofDungeon.size()) + 1)))
            DataFault::Report(StageInfoTableInfo::File,
                              fmt::format("the floors of dungeon {} are not 1 to its last once each", dungeon));
    }
    return count;
}

// A value of the floor being played, if the run can go by it; otherwise the floor is reported and `standIn` is played.
template <class Value>
Value Playable(Value value, bool isPlayable, std::string_view column, Value standIn)
{
    // Value is deduced from both `value` and `standIn`, so the two have to be of one type: 0 for
    // an int column, 0.0F for a float one.
    if (isPlayable)
        return value;
    DataFault::Report(TombInfoTableInfo::File, fmt::format("floor {} has {} {}, which cannot be played",
                                                           IngameDungeonContoller::SelectedDungeonID(), column, value));
    return standIn;
}

TombMapUIData DescribeFloor(const TombInfoTableInfo* floor)
{
    // The floor must be a row of the table with a record in DungeonManager, since both pointers
    // are followed without a test. The reward item is named by the table itself, so RowOf reports
    // it when it is absent.
    return {*floor, *Dungeons().GetTombData(floor->idNum), RowOf<ItemTableLoader>(floor->iRewItemType)};
}

} // namespace

int DungeonController::Count() const
{
    // The table is walked and checked anew on each call, so a caller that needs the number often
    // should keep it.
    return CountDungeons();
}

std::vector<DungeonUIData> DungeonController::GetDungeonUIDataList(int dungeonNum) const
{
    return MapToList(StageInfoTableLoader::Instance().Select(dungeonNum),
                     [](const StageInfoTableInfo* stage) { return DungeonUIData(*stage, ProgressOf(*stage)); });
}

DungeonNaviUIData DungeonController::GetDungeonNaviUIData(int dungeonNum) const
{
    // A dungeon counts as open when its first floor is. The answers stand in the order in which
    // SelectByFloor lists the entrances.
    return {dungeonNum, MapToList(StageInfoTableLoader::Instance().SelectByFloor(1),
                                  [](const StageInfoTableInfo* entrance) { return ProgressOf(*entrance).IsOpen(); })};
}

std::optional<DungeonUIData> DungeonController::GetStageInfo(int stageId) const
{
    // This look-up does not go through RowOf, so an unknown id gives an empty answer and no
    // report.
    if (const StageInfoTableInfo* stage = StageInfoTableLoader::Instance().SelectInfoByID(stageId))
        return DungeonUIData(*stage, ProgressOf(*stage));
    return std::nullopt;
}

StageSelectHeroUIData DungeonController::GetStageSelectHeroUIData(int stageId) const
{
    const StageInfoTableInfo& stage = Stage(stageId);
    return {stage, ProgressOf(stage), GetStageRewardUIData(stageId)};
}

std::vector<StageRewardUIData> DungeonController::GetStageRewardUIData(int stageId) const
{
    const RewardSlotUIData paid = GetDungeonReward(stageId);
    // What the stage pays now comes first, unlocked and with 0 for the level, since no level is
    // needed to unlock it.
    auto cells = MapToList(paid.RewardList, [](const RewardUIData& reward) {
        return StageRewardUIData(false, 0, reward.Count, reward.IdNum);
    });
    // For a hero at level 1 this adds locked cells for levels 2 and 3, each with a count of 1; at
    // level 3 it adds none.
    for (int level = paid.Level + 1; level <= DungeonMaxLevel; ++level)
        cells.emplace_back(true, level, 1, RowOf<ItemTableLoader>(Stage(stageId).RewItemType(level)).IDNum);
    return cells;
}

RewardSlotUIData DungeonController::GetDungeonReward(int stageId) const
{
    return {Stage(stageId), HeroLevel(stageId)};
}

RewardSlotUIData DungeonController::GetNextLevelDungeonReward(int stageId) const
{
    RewardSlotUIData next(Stage(stageId), HeroLevel(stageId) + 1);
    // A hero at level 3 asks for level 4, which no stage has, so the list is emptied. The level
    // itself stays in the answer, above DungeonMaxLevel.
    if (next.Level > DungeonMaxLevel)
        next.RewardList.clear();
    return next;
}

std::vector<RewardSlotUIData> DungeonController::GetDungeonRewardList(int stageId) const
{
    std::vector<RewardSlotUIData> slots;
    // One slot for each level from 1 to 3, regardless of the hero's own level.
    for (int level = 1; level <= DungeonMaxLevel; ++level)
        slots.emplace_back(Stage(stageId), level);
    return slots;
}

bool DungeonController::IsStageRewardItem(int itemId) const
{
    // Only the table is asked, not the progress, so a stage that is still shut counts too.
    return std::ranges::any_of(StageInfoTableLoader::Instance().ToList(),
                               [itemId](const StageInfoTableInfo& stage) { return Pays(stage, itemId); });
}

std::vector<DungeonShortcutUIData> DungeonController::GetStageListByItemReward(int itemId) const
{
    std::vector<DungeonShortcutUIData> sources;
    // This starts from the open stages rather than the table. An open stage is listed even if its
    // hero has yet to reach the level that pays the item.
    for (const DungeonData& progress : Dungeons().GetOpenDungeonDataList())
        if (const StageInfoTableInfo& stage = Stage(progress.IdNum()); Pays(stage, itemId))
            sources.emplace_back(stage, progress);
    return sources;
}

std::vector<DungeonHeroUIData> DungeonController::GetDungeonHeroUIDataList() const
{
    // Each cleared stage's id goes back through GetDungeonHeroUI, so the list and the single
    // look-up describe a hero alike.
    return MapToList(Dungeons().GetClearDungeonDataList(),
                     [this](const DungeonData& progress) { return GetDungeonHeroUI(progress.IdNum()); });
}

DungeonHeroUIData DungeonController::GetDungeonHeroUI(int stageId) const
{
    const StageInfoTableInfo& stage = Stage(stageId);
    return {stage, ProgressOf(stage)};
}

DungeonHeroDetailUIData DungeonController::GetDungeonHeroUIData(int stageId) const
{
    const StageInfoTableInfo& stage = Stage(stageId);
    return {stage, ProgressOf(stage), GetDungeonRewardList(stageId)};
}

IngameHeroUIData DungeonController::GetIngameHeroData(int stageId) const
{
    // Two rows are needed in turn, the stage's and then the icon's by the stage's iHeroNum, and
    // RowOf reports whichever is missing.
    return IngameHeroUIData(RowOf<HeroIconTableLoader>(Stage(stageId).iHeroNum));
}

std::optional<RewardUIData> DungeonController::GetLevelUpItem(int stageId) const
{
    // The hero's present level picks the item for the next one. GetInfo is used instead of RowOf
    // because having no item to pay is a valid answer here, not damage to report.
    if (const ItemTableInfo* item = ItemTableLoader::Instance().GetInfo(Stage(stageId).ToLvUpItem(HeroLevel(stageId))))
        return RewardUIData(*item, 1);
    return std::nullopt;
}

std::string DungeonController::GetLevelUpStar(int stageId) const
{
    const int level = HeroLevel(stageId);
    // The test for the highest level comes first, so ToLvUpPoint is asked only for levels below 3.
    // It takes the level that the hero has now, not the one to be reached.
    return level >= DungeonMaxLevel ? TextOf("COM_MAXLEVEL") : std::to_string(Stage(stageId).ToLvUpPoint(level));
}

bool DungeonController::isFirstStageClear() const
{
    // The first record stands for the first stage. The list must not be empty, as at(0) would
    // throw.
    return Dungeons().GetDungeonDataList().at(0).IsClear();
}

std::string DungeonController::GetLobbyName() const
{
    // The lobby follows the stage cleared last, so it can change with each new clear.
    return Stage(Dungeons().GetLastClearDungeonID()).strLobbyPrefab;
}

bool DungeonController::isGiftBoxOn() const
{
    // Any one cleared stage with the flag is enough, while the message below names only the first
    // in the table.
    return std::ranges::any_of(StageInfoTableLoader::Instance().SelectByGiftBoxOn(),
                               [](const StageInfoTableInfo* stage) { return ProgressOf(*stage).IsClear(); });
}

std::string DungeonController::GetGiftBoxOnMessage() const
{
    const StageInfoTableInfo* stage = FirstStageWith(&StageInfoTableInfo::iGiftBoxOn, "the gift box");
    return stage ? TextOf("GIFTBOX_NOTYET_MSG", TextOf(stage->dungeonName), stage->floorNum) : "";
}

bool DungeonController::IsTombOpen() const
{
    // Unlike the gift box, this reads the flag of the last cleared stage alone. The stages after
    // the one that opens the tomb have to carry the flag as well, or clearing them would shut it
    // again.
    return Stage(Dungeons().GetLastClearDungeonID()).iTombModeOn == 1;
}

std::string DungeonController::GetTombOpenDungeon() const
{
    const StageInfoTableInfo* stage = FirstStageWith(&StageInfoTableInfo::iTombModeOn, "the tomb");
    // This is the key itself, for the caller to translate; GetGiftBoxOnMessage passes the same
    // column through TextOf.
    return stage ? stage->dungeonName : "";
}

int DungeonController::GetTombOpenStageNum() const
{
    const StageInfoTableInfo* stage = FirstStageWith(&StageInfoTableInfo::iTombModeOn, "the tomb");
    // 0 means that no stage opens the tomb, as floors are numbered from 1.
    return stage ? stage->floorNum : 0;
}

std::vector<TombMapUIData> DungeonController::GetTombUIDataList(int SelectNum) const
{
    // A number outside the three difficulties is not reported, even if it selects nothing.
    const auto floors = TombInfoTableLoader::Instance().Select(SelectNum);
    // Each of the three doors leads to floors.
    if (floors.empty() && SelectNum >= TOMB_DIFFICULTY_EASY && SelectNum <= TOMB_DIFFICULTY_HARD)
        DataFault::Report(TombInfoTableInfo::File, fmt::format("difficulty {} has no floor", SelectNum));
    return MapToList(floors, DescribeFloor);
}

std::optional<TombMapUIData> DungeonController::GetTombUIData(int stageNum, int floorNum) const
{
    // The floor is sought by its number within the difficulty, not by its id, and the first match
    // is taken. No match gives an empty answer without a report.
    for (const TombInfoTableInfo* floor : TombInfoTableLoader::Instance().Select(stageNum))
        if (floor->floorNum == floorNum)
            return DescribeFloor(floor);
    return std::nullopt;
}

TombResultUIData DungeonController::GetTombResultData(int tombId) const
{
    const TombInfoTableInfo& floor = RowOf<TombInfoTableLoader>(tombId);
    return {floor, RowOf<ItemTableLoader>(floor.iRewItemType)};
}

int DungeonController::GetTombCurrentFloor() const
{
    // The id comes from the tomb's progress, not from the table, so one without a row is no
    // damage: the answer is floor 1 and nothing is reported.
    const TombInfoTableInfo* floor = TombInfoTableLoader::Instance().GetInfo(Dungeons().TombData().tomb_id);
    if (!floor)
        return 1;
    // The map finds the floor's row of ten by its number.
    if (floor->floorNum < 1) {
        DataFault::Report(TombInfoTableInfo::File,
                          fmt::format("floor {} is numbered {}, below 1", floor->idNum, floor->floorNum));
        return 1;
    }
    // This is the number within the difficulty, which need not equal the tomb_id it was found by.
    return floor->floorNum;
}

bool DungeonController::IsTombClear() const
{
    return Dungeons().TombData().cleared != 0;
}

int DungeonController::GetTombStartCrystal() const
{
    return ConfigManager::Instance().Option()->CrystalForThombMode;
}

int DungeonController::GetTombMonserDmg() const
{
    const int damage = SelectedFloor().iMonsterDmg;
    // A damage of 0 is playable and passes unreported; -5 is reported and played as 0.
    return Playable(damage, damage >= 0, "iMonsterDmg", 0);
}

float DungeonController::GetTombMonserSpd() const
{
    // A leg's speed is multiplied by the rate and 1, and its time is its length divided by that speed.
    const float rate = SelectedFloor().fMonsterSPDRate;
    return Playable(rate, rate > -1, "fMonsterSPDRate", 0.0F);
}

float DungeonController::GetTombBossSpd() const
{
    // Below 0 the chaser would walk away from the track for ever.
    const float speed = SelectedFloor().fBossSPD;
    // A speed of 0 is allowed and leaves the chaser standing.
    return Playable(speed, speed >= 0, "fBossSPD", 0.0F);
}

const TombInfoTableInfo& DungeonController::SelectedFloor()
{
    // The selection is read on each call, so the values follow it at once. It has to be a tomb
    // floor's id at that time, because the key is looked up among the floors alone.
    return RowOf<TombInfoTableLoader>(IngameDungeonContoller::SelectedDungeonID());
}
