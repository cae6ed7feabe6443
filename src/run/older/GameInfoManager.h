#pragma once

// A few raid and stage numbers that last for the whole application, and the two small files in which they were meant
// to be kept. There is one, which survives scene changes. The raid has it write its file after a win.

#include "engine/scene/Component.h"
#include "run/heroes/HeroInfo.h"
#include "run/stage/StageInfo.h"

#include <map>

struct LocalHeroData {
    int CreatedID = 0;
    std::vector<HeroInfo> Heroes;
    FIELDS(CreatedID, Heroes)
};

struct StageLocalData {
    int OpenDungeonNumber = 0;
    std::vector<StageInfo> Stages;
    FIELDS(OpenDungeonNumber, Stages)
};

class GameInfoManager : public Component {
    COMPONENT(GameInfoManager, Component)

public:
    static constexpr std::string_view STAGE_INFO = "STAGE_INFO";
    static constexpr std::string_view RAID_WORLD_INFO = "RAID_WORLD_MAP";

    static GameInfoManager& Instance();

    void SaveRaidStageInfo() const;
    // Closes the dungeons, and writes both files empty.
    void ResetData();
    // Null when that floor is not listed.
    const StageInfo* GetStageInfo(int dungeon, int floor) const;

    // A second one destroys its own object.
    void OnCreate() override;

    // The stages by their dungeon's number.
    std::map<int, std::vector<StageInfo>> m_DicStageInfo;
    // The stage that InGameScene builds.
    std::string m_CurrentStageData;
    bool m_IsRaidSkillDirectionLeft = true;
    int m_CurRaidNum = 0;
    int m_CurRaidStageNum = 0;
    int m_OpenDungeonNumber = 0;

private:
    void Init();
};
