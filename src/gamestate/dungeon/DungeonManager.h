#pragma once

#include "foundation/bases/DataManager.h"
#include "gamestate/dungeon/DungeonData.h"

#include <span>

// The player's progress through the stages and the tomb, in table order. It is rebuilt at each login and changes as
// results are applied; the rules and the commands are the DungeonController's. An unknown id changes nothing.
class DungeonManager : public DataManager<DungeonManager> {
public:
    // Only the first stage and the first floor are open.
    void Initialize() override;
    void InitializeDungeon();
    void InitializeTomb();

    // The login fill.
    void SetDungeonData(std::span<const StageNetData> stageDatas, std::span<const stageCountNetData> countDatas);

    // Also tells the quests and opens the next stage, which may still need its key.
    void ClearDungeon(int dungeonID);
    void LevelUpDungeon(int dungeonID);
    void UnlockDungeon(int dungeonID);

    // Null for an unknown id.
    const DungeonData* GetDungeonData(int dungeonID) const;
    const std::vector<DungeonData>& GetDungeonDataList() const { return dungeonDataList; }
    std::vector<DungeonData> GetOpenDungeonDataList() const;
    std::vector<DungeonData> GetClearDungeonDataList() const;
    // The first stage's id when none is cleared.
    int GetLastClearDungeonID() const;

    // The server's tomb record; all 0 before the first login.
    const TombNetData& TombData() const { return tombData; }
    // Takes the record over, with its difficulties, and rebuilds the floors from it.
    void SetTombData(const TombNetData& record);
    // Notes a win in the record alone; ClearTomb does so for the floors.
    void RecordTombWin(int dungeonID);
    // Opens the next floor or, after the table's last, the next difficulty.
    void ClearTomb(int dungeonID);
    // Null for an unknown id.
    const ::TombData* GetTombData(int dungeonID) const;

    int LastDungeonNumber = 1; // of the stage that was chosen last
    // The highest open TombDifficulty and the chosen one; less than 1 while there is none.
    int OpenedTombNum = -1;
    int SelectedTombNum = -1;

private:
    DungeonData* FindStage(int dungeonID);

    std::vector<DungeonData> dungeonDataList;
    std::vector<::TombData> tombDataList;
    TombNetData tombData;
};
