#pragma once

// A stage as the local game records describe it. The run itself does not use it.

#include "foundation/tables/StageTables.h"

struct StageInfo {
    void SetInfo(const MV::Table::StageInfoTableInfo& row)
    {
        ID = row.idNum;
        DungeonNumber = row.dungeonNum;
        StageNumber = row.floorNum;
        DungeonName = row.dungeonName;
        SceneName = row.sceneName;
        Heroes.clear();
    }

    int ID = 0;
    int DungeonNumber = 0;
    int StageNumber = 0;
    std::string DungeonName;
    std::string SceneName;
    bool IsCleared = false;
    bool IsOpened = false;
    std::vector<int> Heroes;
    bool FirstClear = false;
    FIELDS(ID, DungeonNumber, StageNumber, DungeonName, SceneName, IsCleared, IsOpened, Heroes, FirstClear)
};
