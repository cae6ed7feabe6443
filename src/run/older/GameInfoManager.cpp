/*
 * Holds the raid and stage numbers in one lasting component and writes its two JSON files as empty
 * shells. GetStageInfo searches the map in memory, not those files.
 */
#include "run/older/GameInfoManager.h"

#include "engine/platform/KeyValueStore.h"
#include "engine/scene/DefineComponent.h"
#include "foundation/bases/PersistentInstance.h"
#include "foundation/config/UtilManager.h"

#include <algorithm>

DEFINE_COMPONENT(GameInfoManager, m_CurrentStageData, m_IsRaidSkillDirectionLeft, m_CurRaidNum, m_CurRaidStageNum,
                 m_OpenDungeonNumber)

GameInfoManager& GameInfoManager::Instance()
{
    return PersistentInstance<GameInfoManager>();
}

void GameInfoManager::OnCreate()
{
    // Only the component that Instance() returns is initialised; another one goes without touching
    // the kept numbers.
    if (&Instance() == this)
        Init();
    else
        GetObject().Destroy();
}

void GameInfoManager::Init()
{
    m_CurRaidNum = m_CurRaidStageNum = 1;
    m_DicStageInfo.clear();
    // The stored number is inverted: 0 gives true, any other number false.
    m_IsRaidSkillDirectionLeft = KeyValueStore::Instance().GetInt("IsRaidSkillDirectionLeft") == 0;
}

void GameInfoManager::SaveRaidStageInfo() const
{
    UtilManager::Instance().CreateJsonFile(RAID_WORLD_INFO, Json::Object({{"Stages", Json::Array()}}));
}

void GameInfoManager::ResetData()
{
    m_OpenDungeonNumber = 0;
    UtilManager::Instance().CreateJsonFile(STAGE_INFO, Json::Object());
    SaveRaidStageInfo();
}

const StageInfo* GameInfoManager::GetStageInfo(int dungeon, int floor) const
{
    const auto stages = m_DicStageInfo.find(dungeon);
    if (stages == m_DicStageInfo.end())
        return nullptr;
    const auto stage = std::ranges::find(stages->second, floor, &StageInfo::StageNumber);
    // This points into the vector inside the map, so do not keep it across a change to that list.
    return stage != stages->second.end() ? &*stage : nullptr;
}
