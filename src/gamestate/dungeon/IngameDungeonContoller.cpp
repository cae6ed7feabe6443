/*
 * Keeps one record for the whole application and gives access to it through static methods, so
 * that scenes can pass on a selection without knowing each other. The game type decides which
 * table a selected id belongs to, both when a selection is stored and when its scene name is
 * looked up. Actions left for the end of a run wait in the same record.
 */
#include "gamestate/dungeon/IngameDungeonContoller.h"

#include "engine/core/ApplicationState.h"
#include "gamestate/common/Lookup.h"
#include "gamestate/dungeon/DungeonManager.h"

#include <utility>

using namespace MV::Table;

namespace {

struct HandOver {
    ReturnTownType townType = ReturnTownType::Default;
    InGameType gameType = InGameType::Default;
    int selectedDungeonID = 0;
    std::vector<Action<>> lastAction;
};

HandOver& Shared()
{
    return ApplicationState::Get<HandOver>();
}

} // namespace

ReturnTownType IngameDungeonContoller::townType()
{
    return Shared().townType;
}

void IngameDungeonContoller::SetTownType(ReturnTownType type)
{
    Shared().townType = type;
}

InGameType IngameDungeonContoller::gameType()
{
    return Shared().gameType;
}

void IngameDungeonContoller::SetGameType(InGameType type)
{
    Shared().gameType = type;
}

int IngameDungeonContoller::SelectedDungeonID()
{
    return Shared().selectedDungeonID;
}

void IngameDungeonContoller::SetSelectedDungeonID(int id)
{
    Shared().selectedDungeonID = id;
    const StageInfoTableInfo* stage = StageInfoTableLoader::Instance().GetInfo(id);
    // A tomb floor's number may also be a stage's id, so the type is tested too. An id without a
    // stage row is still selected but leaves the last dungeon as it was.
    if (stage && gameType() == InGameType::Default)
        DungeonManager::Instance().LastDungeonNumber = stage->dungeonNum;
}

int IngameDungeonContoller::LastDungeonNumber()
{
    return DungeonManager::Instance().LastDungeonNumber;
}

std::string IngameDungeonContoller::SelectedDungeonSceneName()
{
    const int id = SelectedDungeonID();
    return gameType() == InGameType::Tomb ? RowOf<TombInfoTableLoader>(id).sceneName
                                          : RowOf<StageInfoTableLoader>(id).sceneName;
}

std::vector<Action<>>& IngameDungeonContoller::lastAction()
{
    return Shared().lastAction;
}

void IngameDungeonContoller::ExcuteLastAction()
{
    // The list is emptied before the first action runs. An action that adds another one therefore
    // puts it in the new list, where it waits for the next call, and does not disturb this loop.
    for (const Action<>& action : std::exchange(lastAction(), {}))
        action();
}
