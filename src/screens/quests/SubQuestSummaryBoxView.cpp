/*
 * Runs one side quest hero as a chain of routines: MoveIn brings him to his place and lets him
 * stroll, MoveOut takes him away and asks for a successor. SetUI starts the chain, and RefreshUI
 * swaps the entry and either updates the bubble or sends him off. A touch opens the quest popup,
 * whose outcome goes to the controller. All routines steer the same position, so the old ones are
 * stopped before a new one starts.
 */
#include "screens/quests/SubQuestSummaryBoxView.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Sprite.h"
#include "foundation/resources/MVResource.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/HeroIconTable.h"
#include "gamestate/common/Lookup.h"
#include "run/heroes/Hero.h"
#include "run/heroes/HeroControl.h"
#include "screens/quests/QuestNewPopup.h"
#include "screens/quests/QuestRenewNoticePopup.h"

namespace {

// Along the street, from the hero's spot.
constexpr float ArrivalX = -150;
constexpr double RestSeconds = 5;

// One of the 23 places from 400 to 180 units left of the spot, 10 apart.
float DrawStrollX()
{
    // The upper bound is excluded: the draw runs from -40 to -18, which gives -400 to -180.
    return static_cast<float>(10 * Random::Range(-40, -17));
}

} // namespace

DEFINE_COMPONENT(SubQuestSummaryBoxView, buttonBox, textureQuest, spriteCheck, spriteNew, spriteItem, spriteSpeechBox,
                 spriteGiveup, startPosition, speed, targetPosition, isLive)

void SubQuestSummaryBoxView::OnCreate()
{
    buttonBox->onClick.Set(Bind(&SubQuestSummaryBoxView::OnButtonClick));
}

void SubQuestSummaryBoxView::SetDepth(int depth)
{
    buttonBox->TargetSprite()->SetDepth(depth);
}

void SubQuestSummaryBoxView::SetUI(const QuestSummarySubUIData& entry)
{
    StopAllRoutines();
    MVResource::DestroyChildren(*textureQuest);
    uiData = entry;
    isLive = false;
    spriteSpeechBox->SetActive(false);
    GetObject().SetLocalPosition(startPosition);

    // A quest that is already over gets no model. He stands at startPosition, so MoveOut skips its
    // walk and goes straight to waiting for the renewal.
    if (entry.State != SubQuestState::Active) {
        StartRoutine(MoveOut());
        return;
    }
    // Only a hero with a renewal time walks in and carries the new mark; others appear at their
    // place.
    const bool isNew = entry.RenewTime != 0;
    CreateModel();
    ShowRequest(isNew);
    StartRoutine(MoveIn(isNew));
}

void SubQuestSummaryBoxView::RefreshUI(const QuestSummarySubUIData& entry)
{
    uiData = entry;
    if (entry.State == SubQuestState::Completed) {
        CompleteMoveOut();
    } else if (entry.State == SubQuestState::GivenUp) {
        GiveUpMoveOut();
    } else {
        // The new mark itself is the only record that the request has not been looked at, so it is
        // read back here. A touch clears it through ShowRequest(false).
        ShowRequest(spriteNew->GetObject().IsActiveSelf());
        spriteSpeechBox->SetActive(true);
    }
}

void SubQuestSummaryBoxView::CreateModel()
{
    using MV::Table::HeroIconTableInfo;
    // The texture name is expected to hold the hero's number. Text that is not a number is looked
    // up as 0, and without a row he stays without a model.
    const int heroNum = ParseNumber<int>(uiData.TextureName).value_or(0);
    const HeroIconTableInfo* row = MV::Table::HeroIconTableLoader::Instance().GetInfo(heroNum);
    if (!row) {
        ReportMissingRow(HeroIconTableInfo::File, heroNum);
        return;
    }
    if (auto* hero = MVResource::Instantiate<Hero>(textureQuest.Get(), Hero::TemplatePath(row->heroClass))) {
        hero->Idle();
        hero->m_HeroControl->ModifyParts(row->heroClass, row->partRes, true);
    }
}

void SubQuestSummaryBoxView::ShowMark(Mark mark)
{
    spriteCheck->SetActive(mark == Mark::Check);
    spriteNew->SetActive(mark == Mark::New);
    spriteItem->SetActive(mark == Mark::Item);
    spriteGiveup->SetActive(mark == Mark::GivenUp);
}

void SubQuestSummaryBoxView::ShowRequest(bool isNew)
{
    spriteItem->SetSprite(uiData.RequestItemName);
    // A fulfilled request outranks a new one. That also turns the new mark off, so later refreshes
    // no longer treat him as new.
    if (uiData.IsClear)
        ShowMark(Mark::Check);
    else
        ShowMark(isNew ? Mark::New : Mark::Item);
}

void SubQuestSummaryBoxView::Leave(Mark mark)
{
    ShowMark(mark);
    spriteSpeechBox->SetActive(true);
    // The stroll never ends by itself while he is live, and would go on pulling him back during
    // the walk out.
    StopAllRoutines();
    StartRoutine(MoveOut());
}

void SubQuestSummaryBoxView::OnButtonClick()
{
    if (!isLive)
        return;
    PlayButtonSound();
    ShowRequest(false);
    if (auto* popup = MonoPopupBehaviour::Create<QuestNewPopup>(QuestNewPopup::Path)) {
        popup->SetSubQuestUI(uiData);
        popup->SetFinishCallback(Bind(&SubQuestSummaryBoxView::OnQuestFinished));
    }
}

// Each answer raises the change notice, on which the corner gives this hero his new entry: that shows his next request,
// or sends him away.
void SubQuestSummaryBoxView::OnQuestFinished(MVError outcome)
{
    // Both outcomes complete the quest here. Closing the popup with anything but these or giving
    // up sends no command.
    if (outcome == MVError::Success || outcome == MVError::SubQuestDone)
        questController.CompleteSubQuest(uiData.UID, {});
    else if (outcome == MVError::SubQuestGiveup)
        questController.GiveupSubQuest(uiData.UID,
                                       Bind([](MVError) { MonoPopupBehaviour::Create(QuestRenewNoticePopup::Path); }));
}

Routine SubQuestSummaryBoxView::MoveIn(bool isNew)
{
    targetPosition = Vec3(ArrivalX, 0, 0);
    if (isNew)
        co_await Move();
    GetObject().SetLocalPosition(targetPosition);
    spriteSpeechBox->SetActive(true);
    isLive = true;
    // Each round rests for five seconds, then walks to a newly drawn place.
    while (isLive) {
        co_await Seconds(RestSeconds);
        targetPosition.x = DrawStrollX();
        co_await Move();
    }
}

Routine SubQuestSummaryBoxView::Move()
{
    const float targetX = targetPosition.x;
    // The sign makes the remaining distance positive in both directions. At speed 100, from -185
    // to -200, 15 units are left; a frame of 0.1 seconds covers 10, so he takes a step. If the
    // next frame lasts 0.2 seconds he lands on -205, the distance becomes -5, the loop ends, and
    // SetX puts him on -200.
    const float direction = targetX < X() ? -1 : 1;
    // Measured along the way, so that a long frame cannot carry him past the target and on.
    while ((targetX - X()) * direction > speed * Time::Delta()) {
        Walk(direction);
        co_await NextFrame();
        SetX(X() + direction * speed * Time::Delta());
    }
    SetX(targetX);
    if (Hero* hero = textureQuest->GetInChildren<Hero>())
        hero->Idle();
}

Routine SubQuestSummaryBoxView::MoveOut()
{
    // Cleared first, so that he cannot be touched on his way out or while he waits unseen.
    isLive = false;
    targetPosition = startPosition;
    Walk(-1);
    while (X() > startPosition.x) {
        co_await NextFrame();
        SetX(X() - speed * Time::Delta());
    }
    spriteCheck->SetActive(false);
    // The entry is read anew each second, so a renewal time that RefreshUI brings in meanwhile
    // counts. The wait ends only once the clock has passed that time.
    while (uiData.RenewTime >= Time::Real())
        co_await RealSeconds(1);
    // The request comes before the removal, since the controller and the entry both belong to this
    // object.
    questController.RefreshSubQuestData(uiData, {});
    MVResource::Destroy(GetObject());
}

void SubQuestSummaryBoxView::Walk(float direction)
{
    if (Hero* hero = textureQuest->GetInChildren<Hero>()) {
        hero->GetObject().SetLocalScale({direction, 1});
        hero->Walk();
    }
}

void SubQuestSummaryBoxView::SetX(float x)
{
    GetObject().SetLocalPosition(Vec2(x, GetObject().LocalPosition().y));
}
