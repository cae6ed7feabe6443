/*
 * Keeps the hub's quest corner in step with the quest controller. Starting, a change notice and
 * the closing of the quest popup all lead to OnChange, which takes one summary and redraws the
 * main quest's bubble and the side quest heroes from it. Heroes are matched to entries by UID: a
 * known one is refreshed where he stands, an unknown one is put on a randomly drawn spot.
 */
#include "screens/quests/QuestSummaryView.h"

#include "engine/core/Random.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Sprite.h"
#include "foundation/popups/Alerts.h"
#include "foundation/resources/MVResource.h"
#include "foundation/sound/SoundManager.h"
#include "screens/quests/DialogPopup.h"
#include "screens/quests/QuestNewPopup.h"
#include "screens/quests/SubQuestSummaryBoxView.h"
#include "town/hub/TownMainView.h"

namespace {

// After so many draws without a free spot, two heroes share one.
constexpr int SpotDraws = 100;

} // namespace

DEFINE_COMPONENT(QuestSummaryView, spriteCheck, spriteQuestion, spriteSpeechBox, gridSubQuest, buttonMainQuest,
                 buttonSpriteCheck, subQuestPostion)

void QuestSummaryView::OnCreate()
{
    buttonMainQuest->onClick.Set(Bind(&QuestSummaryView::OnButtonMainQuest));
    buttonSpriteCheck->onClick.Set(Bind(&QuestSummaryView::OnButtonMainQuest));
    questController.SetOnChange(Bind(&QuestSummaryView::OnChange));
}

void QuestSummaryView::OnStart()
{
    // The refresh gets OnChange as its callback, while the direct call below draws what is already
    // held, so the corner need not wait for the answer.
    questController.RefreshSubQuestData(Bind(&QuestSummaryView::OnChange));
    OnChange();
}

bool QuestSummaryView::QuestNotifyCheck()
{
    if (questController.IsMainQuestAllClear()) {
        OnButtonMainQuest();
        return true;
    }
    // Closing the introduction leads on to the main quest popup. The answer is still false,
    // although a popup has been opened.
    if (questController.IsFirstMainQuest())
        MonoPopupBehaviour::Create(DialogPopup::Path, Bind(&QuestSummaryView::OnButtonMainQuest));
    return false;
}

void QuestSummaryView::OnButtonMainQuest()
{
    PlayButtonSound();
    // Without a current main quest there is nothing to show, so the player gets the closing notice
    // instead of the popup.
    if (!questController.GetMainQuestInfo()) {
        ShowAlert(AlertPath::BasicPopUp, "MAINQUEST_ENDTEXT", "COM_NOTI");
        return;
    }
    if (auto* popup = MonoPopupBehaviour::Create<QuestNewPopup>(QuestNewPopup::Path, Bind(&QuestSummaryView::OnChange)))
        popup->SetMainQuestUI();
}

void QuestSummaryView::OnChange()
{
    const QuestSummaryUIData summary = questController.GetSummaryInfo();
    SetMainUI(summary);
    SetSubUI(summary);
}

void QuestSummaryView::SetMainUI(const QuestSummaryUIData& summary)
{
    // While there is a main quest, one of the two marks is on and the other off. Once there is
    // none, the bubble is hidden, and nothing in this class shows it again.
    if (questController.GetMainQuestInfo()) {
        spriteCheck->SetActive(summary.MainQuestClear);
        spriteQuestion->SetActive(!summary.MainQuestClear);
    } else {
        spriteSpeechBox->SetActive(false);
    }
    // The packages on offer depend on how far the line has come.
    if (auto* hub = GetObject().GetInParents<TownMainView>())
        hub->CheckPackageIcon();
}

void QuestSummaryView::SetSubUI(const QuestSummaryUIData& summary)
{
    // The spots must lie below gridSubQuest: a hero on a spot outside it would not be found here,
    // and each change would add him once more. The list is taken before any hero is added, so it
    // holds just those from earlier calls.
    const auto heroes = gridSubQuest->GetAllInChildren<SubQuestSummaryBoxView>();
    // With no entries at all the heroes vanish at once, without walking out.
    if (summary.SubQuestList.empty()) {
        for (SubQuestSummaryBoxView* hero : heroes)
            MVResource::Destroy(hero->GetObject());
        return;
    }
    // A hero whose entry has gone is on his way out, and removes himself.
    for (const QuestSummarySubUIData& entry : summary.SubQuestList) {
        const auto hero = std::ranges::find(heroes, entry.UID, &SubQuestSummaryBoxView::UID);
        if (hero != heroes.end())
            (*hero)->RefreshUI(entry);
        else
            AddHero(entry);
    }
}

void QuestSummaryView::AddHero(const QuestSummarySubUIData& entry)
{
    int spot = 0;
    for (int draw = 0; draw < SpotDraws; ++draw) {
        spot = Random::Range(0, static_cast<int>(subQuestPostion.size()));
        // A hero becomes a child of his spot, so a spot without children is free. With one of five
        // spots free, a draw misses four times in five, and a hundred misses in a row are very
        // rare.
        if (subQuestPostion[spot]->ChildCount() == 0)
            break;
    }
    if (auto* hero = MVResource::Instantiate<SubQuestSummaryBoxView>(subQuestPostion[spot].Get(),
                                                                     SubQuestSummaryBoxView::Path)) {
        // The spots run from back to front, so the index serves as the depth: the hero on spot 3
        // covers the one on spot 2.
        hero->SetDepth(spot);
        hero->SetUI(entry);
    }
}
