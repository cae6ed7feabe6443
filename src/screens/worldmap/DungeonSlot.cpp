/*
 * Fills a map page from its dungeon's stages, then hands the emblem row its data. The number kept
 * here is what DungeonNavi searches for when it turns pages.
 */
#include "screens/worldmap/DungeonSlot.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/text/Texts.h"
#include "screens/worldmap/DungeonNavi.h"
#include "screens/worldmap/StageHeroSlot.h"

DEFINE_COMPONENT(DungeonSlot, dungeonName, dungeonNum, labelDungeonNum, labelDungeonName, spriteDungeonBack, stageList,
                 navi)

void DungeonSlot::SetInfo(const std::vector<DungeonUIData>& infoList, const DungeonNaviUIData& naviData,
                          CenterOnChild& center)
{
    // With five entries and three stages, the last two entries are hidden. Stages beyond the
    // number of entries are not shown.
    for (std::size_t i = 0; i < stageList.size(); ++i) {
        stageList[i]->SetActive(i < infoList.size());
        if (i < infoList.size())
            stageList[i]->SetInfo(infoList[i]);
    }
    // The heading comes from the first stage; at() throws if the list is empty.
    dungeonName = infoList.at(0).Name;
    dungeonNum = infoList.at(0).DungeonNum;
    labelDungeonName->SetText(TextOf(dungeonName));
    labelDungeonNum->SetText(Format("{0} {1}", TextOf("WORLDMAP_HEADER"), dungeonNum));
    spriteDungeonBack->SetSprite(Format("worldmap_background_{0}", dungeonNum));
    navi->SetInfo(naviData, center);
}
