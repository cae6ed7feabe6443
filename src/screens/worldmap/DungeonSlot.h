#pragma once

// One page of the world map: a dungeon's landscape and name, an entry for each of its stages, and the row of emblems
// that leads to the other pages.

#include "engine/scene/Component.h"
#include "gamestate/dungeon/StageUIData.h"

class CenterOnChild;
class DungeonNavi;
class Label;
class Sprite;
class StageHeroSlot;

class DungeonSlot : public Component {
    COMPONENT(DungeonSlot, Component)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/WorldMap/UIDungeonSlot";

    // The dungeon has at least one stage.
    void SetInfo(const std::vector<DungeonUIData>& infoList, const DungeonNaviUIData& naviData, CenterOnChild& center);
    int DungeonNum() const { return dungeonNum; }

private:
    std::string dungeonName; // text key
    int dungeonNum = 0;
    Ref<Label> labelDungeonNum;
    Ref<Label> labelDungeonName;
    Ref<Sprite> spriteDungeonBack;
    std::vector<Ref<StageHeroSlot>> stageList;
    Ref<DungeonNavi> navi;
};
