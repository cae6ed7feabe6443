/*
 * Builds one page for each dungeon and then turns to one of them. `OnEnable` sets the usual
 * callback, `SetOpenedCallback` may replace it, and `RefreshInfo`, which `OnStart` calls, runs it
 * once the grid is laid out. An opener must name its stage after `OnEnable`, which would overwrite
 * the choice, and before `RefreshInfo`.
 */
#include "screens/worldmap/WorldMapView.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/Grid.h"
#include "foundation/resources/MVResource.h"
#include "gamestate/dungeon/IngameDungeonContoller.h"
#include "screens/worldmap/DungeonSlot.h"
#include "screens/worldmap/StageHeroSlot.h"

DEFINE_COMPONENT(WorldMapView, stageSlotGrid)

void WorldMapView::SetOpenedCallback(int idNum)
{
    onOpenedCallback = Bind([this, idNum] { StartRoutine(OpenStage(idNum)); });
}

void WorldMapView::OnEnable()
{
    Base::OnEnable();
    onOpenedCallback = Bind(&WorldMapView::CenterOnLastPlayed);
}

void WorldMapView::RefreshInfo()
{
    ClearStageInfo();
    for (int dungeon = 1; dungeon <= dungeonController.Count(); ++dungeon)
        if (auto* page = MVResource::Instantiate<DungeonSlot>(&stageSlotGrid->GetObject(), DungeonSlot::Path))
            page->SetInfo(dungeonController.GetDungeonUIDataList(dungeon),
                          dungeonController.GetDungeonNaviUIData(dungeon), Pager());
    stageSlotGrid->Reposition();
    // A named stage is opened once: the usual callback is back in place before the old one runs,
    // so a later refresh turns to the dungeon played last.
    std::exchange(onOpenedCallback, Bind(&WorldMapView::CenterOnLastPlayed))();
}

void WorldMapView::ClearStageInfo()
{
    MVResource::DestroyChildren(stageSlotGrid->GetObject());
}

void WorldMapView::CenterOn(int dungeonNumber)
{
    const std::vector<Object*> pages = stageSlotGrid->SortedChildren();
    // Dungeons count from 1 and pages from 0, so dungeon 3 is `pages[2]`; a number without a page
    // leaves the map where it is.
    if (dungeonNumber >= 1 && dungeonNumber <= std::ssize(pages))
        Pager().CenterAtOnce(*pages[dungeonNumber - 1]);
}

void WorldMapView::CenterOnLastPlayed()
{
    CenterOn(IngameDungeonContoller::LastDungeonNumber());
}

Routine WorldMapView::OpenStage(int idNum)
{
    co_await EndOfFrame();
    const auto entries = stageSlotGrid->GetObject().GetAllInChildren<StageHeroSlot>();
    // The id of a stage with no entry neither turns the page nor opens the stage select.
    if (const auto entry = std::ranges::find(entries, idNum, &StageHeroSlot::StageID); entry != entries.end()) {
        CenterOn((*entry)->GetObject().GetInParents<DungeonSlot>()->DungeonNum());
        (*entry)->OnStageCallback();
    }
}

CenterOnChild& WorldMapView::Pager() const
{
    return stageSlotGrid->GetObject().GetOrAdd<CenterOnChild>();
}
