#pragma once

#include "foundation/bases/ToStringBase.h"
#include "foundation/tables/StageTables.h"
#include "serverlink/packets/NetData.h"

// The player's progress on one stage and on one floor of the tomb. The DungeonManager owns a record for each table row.

// The tomb table's stageNum. The wire and the DungeonManager count with these numbers.
enum TombDifficulty : int { TOMB_DIFFICULTY_EASY = 101, TOMB_DIFFICULTY_NORMAL, TOMB_DIFFICULTY_HARD };

class DungeonData : public ToStringBase {
public:
    explicit DungeonData(const MV::Table::StageInfoTableInfo& row) : idNum(row.idNum), isLock(row.isLock) {}

    int IdNum() const { return idNum; }
    bool IsClear() const { return isClear; }
    bool IsOpen() const { return isOpen; }            // it has been reached
    bool IsLock() const { return isLock; }            // it still needs its key
    int DungeonLevel() const { return dungeonLevel; } // of the stage's hero, 1 to 3

    void ClearStage() { isClear = true; }
    void OpenStage() { isOpen = true; }
    void Unlock() { isLock = false; }
    void LevelUp() { ++dungeonLevel; }

    void SetNetData(const StageNetData& stage)
    {
        isOpen = true;
        isLock = stage.locked != 0;
        dungeonLevel = stage.level;
    }
    void SetNetData(const stageCountNetData& counts) { isClear = counts.stage_clear_count != 0; }

    FIELDS(idNum, isClear, isOpen, isLock, dungeonLevel)
    std::string ToString() const override { return DumpFields(*this); }

private:
    int idNum;
    bool isClear = false;
    bool isOpen = false;
    bool isLock;
    int dungeonLevel = 1;
};

class TombData : public ToStringBase {
public:
    explicit TombData(const MV::Table::TombInfoTableInfo& row) : idNum(row.idNum), stageNum(row.stageNum) {}

    int IdNum() const { return idNum; }
    int StageNum() const { return stageNum; } // a TombDifficulty
    bool IsClear() const { return isClear; }
    bool IsOpen() const { return isOpen; }

    void ClearStage() { isClear = true; }
    void OpenStage() { isOpen = true; }

    FIELDS(idNum, stageNum, isClear, isOpen)
    std::string ToString() const override { return DumpFields(*this); }

private:
    int idNum;
    int stageNum;
    bool isClear = false;
    bool isOpen = false;
};
