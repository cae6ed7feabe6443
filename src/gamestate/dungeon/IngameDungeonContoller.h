#pragma once

#include "engine/core/Action.h"

#include <string>
#include <vector>

// The town page that opens after a run.
enum class ReturnTownType { Default, Worldmap, Tombmap, Forge };

// Whether a run is a stage or a floor of the tomb.
enum class InGameType { Default, Tomb };

// The hand-over between the town and a run, which share no objects: the town leaves here what is to be played, and the
// run which page to open afterwards. The values belong to the application and outlast every scene.
class IngameDungeonContoller {
public:
    static ReturnTownType townType();
    static void SetTownType(ReturnTownType type);

    static InGameType gameType();
    static void SetGameType(InGameType type);

    // A stage id, or a floor id in the tomb. Set the game type first: a stage's dungeon becomes the last dungeon.
    static int SelectedDungeonID();
    static void SetSelectedDungeonID(int id);
    static int LastDungeonNumber();
    // The name of the selected stage's or floor's layout file.
    static std::string SelectedDungeonSceneName();

    // What is to be done when the run is left. ExcuteLastAction does it, once and in order.
    static std::vector<Action<>>& lastAction();
    static void ExcuteLastAction();
};
