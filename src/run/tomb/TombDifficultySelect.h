#pragma once

// The tomb's three doors, of which the player picks one until the next reset. It tells the server the choice itself,
// and then gives way to the notice that leads to the map.

#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/dungeon/DungeonController.h"

class Sprite;

class TombDifficultySelect : public MonoPopupBehaviour {
    COMPONENT(TombDifficultySelect, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/TombRob/UITombDifficultySelectPoPUP";

    // Opens the doors up to that TombDifficulty; 0 opens them all.
    void SetInfo(int ClearNum);
    // The doors count from 0.
    void SetOpenDungeon(int num);

    void OnStart() override;

private:
    void OnSelectSuccess(const SelectTombLevelResPacket& answer);
    void OnSelectFail(const ResponseResult& result);

    std::vector<Ref<Button>> BtnArray;
    std::vector<Ref<Object>> BtnInactiveArray;
    std::vector<Ref<Sprite>> DoorSpriteArray;
    DungeonController dungeonController;
};
