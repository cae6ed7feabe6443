#pragma once

#include "foundation/tables/TableLoader.h"

// The dungeon stages, the tomb's floors and the named points of the maps.
namespace MV::Table {

// One dungeon stage.
struct StageInfoTableInfo : TableInfo {
    static constexpr std::string_view File = "Script/tb_stageinfo";
    static constexpr bool DropsCarriageReturns = true;

    int idNum = 0;
    int dungeonNum = 0;
    int floorNum = 0;
    std::string sceneName; // the stage's layout file
    std::string dungeonName;
    int clearRewardGold = 0;
    std::string strEntImgName;
    int iEnergy = 0;
    int iHeroNum = 0;
    int iToLvUpPoint1 = 0;
    int iToLvUpItem1 = 0;
    int iRewItemType1 = 0;
    int iToLvUpPoint2 = 0;
    int iToLvUpItem2 = 0;
    int iRewItemType2 = 0;
    int iToLvUpPoint3 = 0;
    int iToLvUpItem3 = 0;
    int iRewItemType3 = 0;
    bool isLock = false;        // needs a stage key
    std::string strLobbyPrefab; // the town's backdrop while this is the last cleared stage
    int iFirstArtifactSlotOn = 0;
    int iGiftBoxOn = 0;
    int iTombModeOn = 0;
    int iSubQuestSlotCount = 0;
    FIELDS(idNum, dungeonNum, floorNum, sceneName, dungeonName, clearRewardGold, strEntImgName, iEnergy, iHeroNum,
           iToLvUpPoint1, iToLvUpItem1, iRewItemType1, iToLvUpPoint2, iToLvUpItem2, iRewItemType2, iToLvUpPoint3,
           iToLvUpItem3, iRewItemType3, isLock, strLobbyPrefab, iFirstArtifactSlotOn, iGiftBoxOn, iTombModeOn,
           iSubQuestSlotCount)

    int Key() const { return idNum; }

    // The columns of one hero level, 1 to 3; 0 for any other level.
    int ToLvUpPoint(int level) const;
    int ToLvUpItem(int level) const;
    int RewItemType(int level) const;
};

class StageInfoTableLoader : public TableLoader<StageInfoTableLoader, StageInfoTableInfo> {
public:
    const StageInfoTableInfo* Select(int iDungeonNum, int iFloorNum) const;
    RowList Select(int dungeonNum) const;
    RowList SelectByFloor(int floorNum) const;
    const StageInfoTableInfo* SelectInfoByID(int dungeonID) const { return GetInfo(dungeonID); }
    RowList SelectByGiftBoxOn() const;
    const StageInfoTableInfo* SelectByTombOn() const;
    RowList GetStageInfoTableList() const;
};

// One floor of the tomb.
struct TombInfoTableInfo : TableInfo {
    static constexpr std::string_view File = "Script/tb_tombinfo";
    static constexpr bool DropsCarriageReturns = true;

    int idNum = 0;
    int stageNum = 0; // the difficulty
    int floorNum = 0;
    std::string sceneName;
    std::string dungeonName;
    int iTicket = 0;
    int iMonsterDmg = 0;
    float fMonsterSPDRate = 0;
    float fBossDelayTime = 0;
    float fBossSPD = 0;
    float fBossStopTime = 0;
    int iRewItemType = 0;
    int iRewItemAmt = 0;
    int iClrRwGold = 0;
    FIELDS(idNum, stageNum, floorNum, sceneName, dungeonName, iTicket, iMonsterDmg, fMonsterSPDRate, fBossDelayTime,
           fBossSPD, fBossStopTime, iRewItemType, iRewItemAmt, iClrRwGold)

    int Key() const { return idNum; }
};

class TombInfoTableLoader : public TableLoader<TombInfoTableLoader, TombInfoTableInfo> {
public:
    // The floors of one difficulty.
    RowList Select(int stageNum) const;
};

// One named point of a map. The rows have no key, and each map has a file of its own: File and a digit.
struct MapInfoTableInfo : TableInfo {
    static constexpr std::string_view File = "Script/tb_mapinfo";

    std::string strName;
    float fX = 0;
    float fY = 0;
    FIELDS(strName, fX, fY)
};

class MapInfoTableLoader {
public:
    static constexpr int MapCount = 4;

    static const MapInfoTableLoader& Instance();

    MapInfoTableLoader() { LoadCSVTable(); }

    const std::vector<MapInfoTableInfo>& GetMapInfoTabel(int iMapIndex) const
    {
        return m_listMapInfoTable.at(iMapIndex);
    }

private:
    void LoadCSVTable();

    std::array<std::vector<MapInfoTableInfo>, MapCount> m_listMapInfoTable;
};

} // namespace MV::Table
