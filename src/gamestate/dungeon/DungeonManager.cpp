/*
 * Keeps one progress record for each stage and each tomb floor, and updates them from server data
 * and from results. A record's place in its list is the order of play, so winning one opens the
 * record right after it. SetDungeonData and SetTombData rebuild their lists from fresh records, so
 * nothing of an earlier fill survives; ClearDungeon and ClearTomb then move the lists on one win
 * at a time. The tomb also has the server's own record, which is kept apart from the floors.
 */
#include "gamestate/dungeon/DungeonManager.h"

#include "gamestate/common/Lookup.h"
#include "gamestate/quests/QuestManager.h"

using namespace MV::Table;

namespace {

// A record for each row, of which the first is open.
template <class Record, class Loader>
std::vector<Record> FreshRecords()
{
    auto records = MapToList(Loader::Instance().ToList(), [](const auto& row) { return Record(row); });
    // An empty table gives an empty list, on which front() would be undefined.
    if (!records.empty())
        records.front().OpenStage();
    return records;
}

// Opens the record after `record`, and says whether there is one.
template <class Record>
bool OpenNext(std::vector<Record>& records, Record& record)
{
    // Compares addresses, so `record` must be an element of `records` itself. A copy would never
    // match, and the step to the next one would leave the list.
    if (&record == &records.back())
        return false;
    std::next(&record)->OpenStage();
    return true;
}

// Returns copies in table order, which do not follow later changes.
std::vector<DungeonData> StagesThat(const std::vector<DungeonData>& stages, bool (DungeonData::*test)() const)
{
    std::vector<DungeonData> found;
    std::ranges::copy_if(stages, std::back_inserter(found), test);
    return found;
}

} // namespace

void DungeonManager::Initialize()
{
    InitializeDungeon();
    InitializeTomb();
    LastDungeonNumber = 1;
    OpenedTombNum = SelectedTombNum = -1;
}

void DungeonManager::InitializeDungeon()
{
    dungeonDataList = FreshRecords<DungeonData, StageInfoTableLoader>();
}

void DungeonManager::InitializeTomb()
{
    tombDataList = FreshRecords<::TombData, TombInfoTableLoader>();
}

void DungeonManager::SetDungeonData(std::span<const StageNetData> stageDatas,
                                    std::span<const stageCountNetData> countDatas)
{
    // Starts afresh, so that a stage in neither span ends up as a new player would have it.
    InitializeDungeon();
    for (const StageNetData& reached : stageDatas)
        if (DungeonData* stage = FindStage(reached.id))
            stage->SetNetData(reached);
    // The counts set only the clear mark: a count of 3 makes the stage clear and 0 makes it not
    // clear. Whether it is open comes from the first span.
    for (const stageCountNetData& counts : countDatas)
        if (DungeonData* stage = FindStage(counts.stage_id))
            stage->SetNetData(counts);
}

void DungeonManager::ClearDungeon(int dungeonID)
{
    DungeonData* stage = FindStage(dungeonID);
    if (!stage)
        return;
    stage->ClearStage();
    // After the last stage there is nothing to open, and the result is not needed.
    OpenNext(dungeonDataList, *stage);
    QuestManager::Instance().Notify(AchievementType::StageClear, dungeonID);
}

void DungeonManager::LevelUpDungeon(int dungeonID)
{
    if (DungeonData* stage = FindStage(dungeonID))
        stage->LevelUp();
}

void DungeonManager::UnlockDungeon(int dungeonID)
{
    if (DungeonData* stage = FindStage(dungeonID))
        stage->Unlock();
}

const DungeonData* DungeonManager::GetDungeonData(int dungeonID) const
{
    return FindBy(dungeonDataList, dungeonID, &DungeonData::IdNum);
}

std::vector<DungeonData> DungeonManager::GetOpenDungeonDataList() const
{
    return StagesThat(dungeonDataList, &DungeonData::IsOpen);
}

std::vector<DungeonData> DungeonManager::GetClearDungeonDataList() const
{
    return StagesThat(dungeonDataList, &DungeonData::IsClear);
}

int DungeonManager::GetLastClearDungeonID() const
{
    const std::vector<DungeonData> cleared = GetClearDungeonDataList();
    // The last in table order, not the one cleared most recently. With an empty table, at(0)
    // throws.
    return (cleared.empty() ? dungeonDataList.at(0) : cleared.back()).IdNum();
}

// Floors below the recorded id count as won. With tomb_id 5 and cleared 1, the floors up to 5 are
// open and clear and the one after 5 is open; with cleared 0, floor 5 is open but not clear. If
// the id lies below that of every floor, only the first floor is open.
void DungeonManager::SetTombData(const TombNetData& record)
{
    tombData = record;
    SelectedTombNum = record.current_level;
    OpenedTombNum = record.final_level;

    InitializeTomb();
    for (::TombData& floor : tombDataList) {
        const bool isReached = floor.IdNum() == record.tomb_id;
        const bool isWon = isReached && record.cleared == 1;
        if (floor.IdNum() < record.tomb_id || isWon) {
            floor.OpenStage();
            floor.ClearStage();
        } else if (isReached && record.cleared == 0) {
            floor.OpenStage();
        }
        if (isWon)
            OpenNext(tombDataList, floor);
    }
}

void DungeonManager::RecordTombWin(int dungeonID)
{
    tombData.tomb_id = dungeonID;
    tombData.cleared = 1;
}

void DungeonManager::ClearTomb(int dungeonID)
{
    ::TombData* floor = FindBy(tombDataList, dungeonID, &::TombData::IdNum);
    if (!floor)
        return;
    floor->ClearStage();
    // No floor is left, so the next difficulty opens: after the chosen 101 it is 102.
    if (!OpenNext(tombDataList, *floor))
        OpenedTombNum = SelectedTombNum + 1;
}

const ::TombData* DungeonManager::GetTombData(int dungeonID) const
{
    return FindBy(tombDataList, dungeonID, &::TombData::IdNum);
}

DungeonData* DungeonManager::FindStage(int dungeonID)
{
    return FindBy(dungeonDataList, dungeonID, &DungeonData::IdNum);
}
