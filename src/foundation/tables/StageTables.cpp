/*
 * Answers lookups in the stage, tomb and map tables by filtering rows that were parsed when their
 * loader was made. Lookups for a single row hand back a pointer from First, the others a list from
 * Where, and the per-level getters pick one of three sibling columns. The map loader stands apart:
 * it keeps one plain vector per map file instead of building on TableLoader.
 */
#include "foundation/tables/StageTables.h"

namespace MV::Table {
namespace {

// Levels count from 1 and the array from 0, so level 3 reads columns[2], while level 0 or 4 yields
// 0 instead of reading outside the array.
int OfLevel(int level, const std::array<int, 3>& columns)
{
    return level >= 1 && level <= std::ssize(columns) ? columns[level - 1] : 0;
}

} // namespace

int StageInfoTableInfo::ToLvUpPoint(int level) const
{
    return OfLevel(level, {iToLvUpPoint1, iToLvUpPoint2, iToLvUpPoint3});
}

int StageInfoTableInfo::ToLvUpItem(int level) const
{
    return OfLevel(level, {iToLvUpItem1, iToLvUpItem2, iToLvUpItem3});
}

int StageInfoTableInfo::RewItemType(int level) const
{
    return OfLevel(level, {iRewItemType1, iRewItemType2, iRewItemType3});
}

const StageInfoTableInfo* StageInfoTableLoader::Select(int iDungeonNum, int iFloorNum) const
{
    return First([&](const auto& row) { return row.dungeonNum == iDungeonNum && row.floorNum == iFloorNum; });
}

StageInfoTableLoader::RowList StageInfoTableLoader::Select(int dungeonNum) const
{
    return Where([&](const auto& row) { return row.dungeonNum == dungeonNum; });
}

StageInfoTableLoader::RowList StageInfoTableLoader::SelectByFloor(int floorNum) const
{
    return Where([&](const auto& row) { return row.floorNum == floorNum; });
}

StageInfoTableLoader::RowList StageInfoTableLoader::SelectByGiftBoxOn() const
{
    return Where([](const auto& row) { return row.iGiftBoxOn == 1; });
}

const StageInfoTableInfo* StageInfoTableLoader::SelectByTombOn() const
{
    return First([](const auto& row) { return row.iTombModeOn == 1; });
}

StageInfoTableLoader::RowList StageInfoTableLoader::GetStageInfoTableList() const
{
    return All();
}

TombInfoTableLoader::RowList TombInfoTableLoader::Select(int stageNum) const
{
    return Where([&](const auto& row) { return row.stageNum == stageNum; });
}

const MapInfoTableLoader& MapInfoTableLoader::Instance()
{
    return ApplicationState::Get<MapInfoTableLoader>();
}

void MapInfoTableLoader::LoadCSVTable()
{
    // With MapCount at 4 the file names end in 0 to 3. A map whose file cannot be opened or parsed
    // keeps an empty vector, since the assignment comes only after ParseRows has returned.
    for (int map = 0; map < MapCount; ++map)
        ReadTableFile(std::string(MapInfoTableInfo::File) + std::to_string(map),
                      [&](std::string_view text) { m_listMapInfoTable[map] = ParseRows<MapInfoTableInfo>(text); });
}

} // namespace MV::Table
