#pragma once

// The row of emblems at the foot of a world map page, one for each dungeon. It marks the page's own dungeon and those
// not reached yet, and a tap turns to that dungeon's page.

#include "engine/scene/Component.h"
#include "gamestate/dungeon/StageUIData.h"

class Button;
class CenterOnChild;
class Sprite;

class DungeonNavi : public Component {
    COMPONENT(DungeonNavi, Component)

public:
    void SetInfo(const DungeonNaviUIData& data, CenterOnChild& center);
    // A dungeon that is still closed may be looked at too.
    void ClickToCenter(int num);

private:
    std::vector<Ref<Sprite>> spriteOn;
    std::vector<Ref<Sprite>> spriteLock;
    std::vector<Ref<Button>> btnCenter;
    Ref<CenterOnChild> centerchild;
};
