/*
 * Marks a page's row of emblems and turns the map when one is tapped. SetInfo keeps the centering
 * component, and ClickToCenter searches the pages beneath it.
 */
#include "screens/worldmap/DungeonNavi.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/Sprite.h"
#include "foundation/sound/SoundManager.h"
#include "screens/worldmap/DungeonSlot.h"

DEFINE_COMPONENT(DungeonNavi, spriteOn, spriteLock, btnCenter)

void DungeonNavi::SetInfo(const DungeonNaviUIData& data, CenterOnChild& center)
{
    centerchild = center;
    // Dungeons are numbered from 1, so index 0 stands for dungeon 1. The shorter of the two lists
    // ends the loop.
    for (std::size_t i = 0; i < std::min(data.DungeonOpen.size(), spriteOn.size()); ++i) {
        const int dungeon = static_cast<int>(i) + 1;
        spriteOn[i]->SetActive(dungeon == data.CurrentDungeonNum);
        spriteLock.at(i)->SetActive(!data.DungeonOpen[i]);
        btnCenter.at(i)->onClick.Set(Bind([this, dungeon] { ClickToCenter(dungeon); }));
    }
}

void DungeonNavi::ClickToCenter(int num)
{
    PlayButtonSound();
    const std::vector<DungeonSlot*> pages = centerchild->GetObject().GetAllInChildren<DungeonSlot>();
    // Pages are matched by number, so their order does not matter, and a number without a page
    // does nothing.
    if (const auto page = std::ranges::find(pages, num, &DungeonSlot::DungeonNum); page != pages.end())
        centerchild->CenterOn((*page)->GetObject());
}
