/*
 * Lists the stage heroes as cards and shows the chosen one in a detail pane. SetInfo fills the
 * grid and notes the ids in idList; SetDetailView finds a card through that list, marks it and
 * fills the pane. When the pane reports a level-up, the list is filled again and the same stage
 * chosen once more. Screen and pane are hidden together.
 */
#include "town/heroes/DungeonHeroView.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "foundation/text/Texts.h"
#include "foundation/widgets/RefillGrid.h"
#include "gamestate/quests/QuestController.h"
#include "town/heroes/DungeonHeroDetailView.h"
#include "town/heroes/DungeonHeroSlot.h"

namespace {

constexpr int FirstStageId = 20001;
constexpr float DetailViewX = -10;

// Scrolls the list only when part of the slot is out of sight.
void BringIntoView(const Object& slot)
{
    auto* list = slot.GetInParents<ScrollView>();
    if (!list)
        return;
    const float centered = list->OffsetOf(slot);
    // The slot is wholly in sight within this distance of centred: a list 600 high and a slot of
    // 200 allow 200, so with centred at 500 an offset of 100 becomes 300 and 400 stays. The slot
    // must not be taller than the list, or clamp gets its bounds reversed.
    const float leeway = (list->GetObject().Size().y - slot.Size().y) / 2;
    list->JumpTo(std::clamp(list->Offset(), centered - leeway, centered + leeway));
}

} // namespace

DEFINE_COMPONENT(DungeonHeroView, heroGrid, detailView, infoLabel, emptyNotice, lastSelectedObj, lastDungeonId)

void DungeonHeroView::SetInfo()
{
    idList.clear();
    RefillGrid<DungeonHeroSlot>(*heroGrid, DungeonHeroSlot::Path, dungeonController.GetDungeonHeroUIDataList(),
                                [this](DungeonHeroSlot& slot, const DungeonHeroUIData& hero) {
                                    slot.SetInfo(hero);
                                    slot.detailHero = Bind(&DungeonHeroView::SetDetailView);
                                    idList.push_back(hero.IdNum);
                                });
    emptyNotice->SetActive(idList.empty());
}

void DungeonHeroView::SetDetailView(int stageId)
{
    const auto listed = std::ranges::find(idList, stageId);
    if (listed == idList.end() || !detailView)
        return;
    if (lastSelectedObj)
        lastSelectedObj->SetSelected(false);
    // An id's place in idList is its card's place in the grid, so both must keep the same order.
    lastSelectedObj = heroGrid->SortedChildren().at(listed - idList.begin())->Get<DungeonHeroSlot>();
    lastSelectedObj->SetSelected(true);
    BringIntoView(lastSelectedObj->GetObject());
    lastDungeonId = stageId;
    detailView->SetInfo(dungeonController.GetDungeonHeroUIData(stageId));
}

void DungeonHeroView::UpgradeDone()
{
    SetInfo();
    SetDetailView(lastDungeonId);
    if (questFootStep && QuestController().IsQuestDataClear(questFootStep->RequestID))
        Hide();
}

void DungeonHeroView::Hide()
{
    if (detailView)
        detailView->Hide();
    Base::Hide();
}

bool DungeonHeroView::OnBackPressed()
{
    Hide();
    return true;
}

void DungeonHeroView::OnEnable()
{
    Base::OnEnable();
    // The base has wired these to its own Hide, which would leave the pane on the stack.
    closeButton->onClick.Set(Bind(&DungeonHeroView::PlaySoundCloseButton));
    closeButton->onClick.Add(Bind(&DungeonHeroView::Hide));
    backGroundButton->onClick.Set(Bind(&DungeonHeroView::Hide));

    // The pane must exist before SetDetailView, which does nothing without it. The quest is
    // dropped here, so it has to be set after the enabling.
    OpenDetailView();
    lastSelectedObj = nullptr;
    lastDungeonId = 0;
    questFootStep.reset();
    SetInfo();
    SetDetailView(FirstStageId);
    infoLabel->SetText(TextOf("HERO_POPUP_SUBDES"));
}

void DungeonHeroView::OpenDetailView()
{
    detailView = MVResource::Instantiate<DungeonHeroDetailView>(&GetObject(), DungeonHeroDetailView::PanePath);
    if (!detailView)
        return;
    detailView->GetObject().SetLocalPosition(Vec2(DetailViewX, 0));
    detailView->upgradeDone = Bind(&DungeonHeroView::UpgradeDone);
}
