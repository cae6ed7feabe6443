#pragma once

// The driver of the scene "Dungeon", which owns it. It asks the server to start the run that the town has chosen, and
// once the answer is in builds that run behind the loading cover.

#include "engine/scene/Component.h"
#include "gamestate/dungeon/DungeonController.h"

class DungeonScene : public Component {
    COMPONENT(DungeonScene, Component)

public:
    // Null in any other scene.
    static DungeonScene* Instance();

    void StartStage() { StartRoutine(SetUp()); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    Routine SetUp();
    Routine WarnOfChaser();

    Ref<Object> LoadingPanel;
    DungeonController dungeonController;
};
