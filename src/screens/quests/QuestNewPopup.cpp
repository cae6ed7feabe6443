/*
 * Shows a main or side quest, hands it in and leads through the popups that follow. Both kinds
 * fill the same widgets, and questType and uiData remember what is on show so that Refresh can
 * draw it again after a change. A main quest goes to the controller, then to the thanks, then to
 * an effect for each stage key, and ends in ClearDone. A side quest shows its thanks and is
 * reported through finshCallback.
 */
#include "screens/quests/QuestNewPopup.h"

#include "corv/Promotion.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "foundation/popups/Alerts.h"
#include "foundation/resources/MVResource.h"
#include "gamestate/shop/ShopController.h"
#include "run/results/KeyRewardEffect.h"
#include "screens/quests/QuestCompletePopup.h"
#include "screens/quests/QuestSlotBox.h"
#include "screens/quests/SubQuestRewardFinalPopup.h"
#include "screens/shop/PackagePopupView.h"

namespace {

constexpr int RewardIconSize = 90;
constexpr float RowMargin = 10;

// The main quests, by their order, after which the player is offered something.
constexpr int StarterOfferOrder = 2;
constexpr int ReviewOrder = 10;
constexpr int SeniorOfferOrder = 14;

void OfferPackage(int type)
{
    // The offer opens only if the shop has a spot entry of this type.
    if (ShopController().GetSpotShop(type))
        if (auto* offer = MonoPopupBehaviour::Create<PackagePopupView>(PackagePopupView::Path))
            offer->Set(type);
}

} // namespace

DEFINE_COMPONENT(QuestNewPopup, questScrollView, buttomBoxWidget, contentBackground, rewardGrid, buttonGrid,
                 buttonComplete, listTitle, buttonLabel, progressStep, stepLabel, finalRewardCountLabel, buttonGiveup,
                 stepObject, spriteShadow)

void QuestNewPopup::OnCreate()
{
    Base::OnCreate();
    buttonComplete->onClick.Set(Bind(&QuestNewPopup::QuestClear));
    buttonGiveup->onClick.Set(Bind(&QuestNewPopup::GiveUpThisQuest));
    questController.SetOnChange(Bind(&QuestNewPopup::Refresh));
    ShowKind(QuestType::MAIN);
}

void QuestNewPopup::OnStart()
{
    for (Tween* tween : buttonComplete->GetObject().GetAllInChildren<Tween>())
        tween->Restart();
}

void QuestNewPopup::SetMainQuestUI()
{
    ShowKind(QuestType::MAIN);
    const auto quest = questController.GetMainQuestInfo();
    // With no main quest to show, only the headings and buttons have changed by now; the rows and
    // rewards stay as they were.
    if (!quest)
        return;
    ShowGiver(quest->HeroNum, quest->DialogueSuggest);
    CreateRequestUI(quest->RequestList);
    CreateRewardUI(quest->RewardList);
    buttonComplete->SetEnabled(questController.IsMainQuestAllClear());
}

void QuestNewPopup::SetSubQuestUI(const QuestSummarySubUIData& data)
{
    // Kept because Refresh and HandInStep look the quest up again by its UID.
    uiData = data;
    ShowKind(QuestType::SUB);
    const SubQuestUIData quest = questController.GetSubQuestInfo(data.UID);
    ShowGiver(quest.HeroNum, quest.QuestMember.DialogueSuggest);
    CreateRequestUI(quest.QuestMember.RequestItems);
    CreateRewardUI(quest.QuestMember.RewardItems);
    // The step in hand is not done yet, hence the minus one: at step 3 of 5 the bar lights two
    // segments and reads "2/5".
    ShowSteps(progressStep, *stepLabel, questController.GetSubQuestStep(data.UID) - 1,
              questController.GetSubQuestStepMax(quest.IdNum));
    finalRewardCountLabel->SetText(ToText(quest.SuccessPoint));
    buttonComplete->SetEnabled(questController.IsSubQuestAllClear(quest));
}

void QuestNewPopup::Refresh()
{
    if (!GetObject().IsActive())
        return;
    if (questType == QuestType::SUB)
        SetSubQuestUI(uiData);
    else
        SetMainQuestUI();
}

void QuestNewPopup::ShowKind(QuestType type)
{
    questType = type;
    const bool isSub = type == QuestType::SUB;
    buttonGiveup->SetActive(isSub);
    stepObject->SetActive(isSub);
    spriteShadow->SetActive(isSub);
    buttonGrid->Reposition();
    listTitle->SetText(TextOf(isSub ? "SUBQUEST_FRAME_LIST" : "MAINQUEST_FRAME_LIST"));
    buttonLabel->SetText(TextOf(isSub ? "BTN_002" : "BTN_004"));
}

void QuestNewPopup::CreateRequestUI(std::span<const QuestUIData> requests)
{
    MVResource::DestroyChildren(*questScrollView);
    const auto count = static_cast<float>(requests.size());
    float rowsHeight = 0;
    // Centres the rows around zero, the first on top: for three rows place runs 1, 0, -1, and for
    // two it runs 0.5, -0.5.
    for (float place = (count - 1) / 2; const QuestUIData& request : requests) {
        auto* row = MVResource::Instantiate<QuestSlotBox>(questScrollView.Get(), QuestSlotBox::Path);
        if (!row)
            break;
        const float height = row->GetObject().Size().y;
        row->GetObject().SetLocalPosition(Vec2(0, place-- * height));
        row->SetInfo(request);
        // The margin counts towards the sheet's height, not the distance between rows. Three rows
        // of 100 make 330.
        rowsHeight += height + RowMargin;
    }

    // The sheet grows with its rows, and shrinks as a whole when it would outgrow the board.
    const float sheetHeight = rowsHeight + buttomBoxWidget->Area().Size().y;
    contentBackground->SetHeight(static_cast<int>(sheetHeight));
    // The bottom box goes half the rows' height below the centre, at -165 for rows of 330.
    buttomBoxWidget->GetObject().SetLocalPosition(Vec2(0, -rowsHeight / 2));
    Object& notice = *contentBackground->GetObject().Parent();
    // A board 360 high with a sheet of 450 gives a scale of 0.8; a sheet that fits keeps 1.
    notice.SetLocalScale(Vec2(std::min(1.0F, notice.Size().y / sheetHeight)));
}

void QuestNewPopup::CreateRewardUI(std::span<const RewardData> rewards)
{
    FillRewards(*rewardGrid, rewards, RewardIconSize);
}

void QuestNewPopup::QuestClear()
{
    PlaySoundCloseButton();
    if (questType == QuestType::SUB) {
        HandInStep();
        return;
    }
    // The rest of the chain starts in ShowCompletePopup once this is answered. The button goes off
    // meanwhile, so that the quest is not handed in twice.
    questController.ClearMainQuest(Bind(&QuestNewPopup::ShowCompletePopup));
    buttonComplete->SetEnabled(false);
}

void QuestNewPopup::HandInStep()
{
    // Read and checked anew, since the stock may have changed after the button was enabled.
    const SubQuestUIData quest = questController.GetSubQuestInfo(uiData.UID);
    if (!questController.IsSubQuestAllClear(quest))
        return;
    // Asked before finshCallback reports the step, because the listener may move the quest on.
    const bool isLast = questController.IsLastSubQuest(uiData.UID);
    // The last step's action holds its own copy of the quest and calls a static method: it runs
    // when the thanks close, after this popup has hidden itself.
    const Action<> next =
        isLast ? Action<>([quest] { OpenFinalResultPopup(quest); }) : Action<>(Bind(&QuestNewPopup::Refresh));
    if (auto* thanks = Create<QuestCompletePopup>(QuestCompletePopup::Path, next))
        thanks->SetInfo(quest);
    finshCallback(isLast ? MVError::SubQuestDone : MVError::Success);
    if (isLast)
        Hide();
}

void QuestNewPopup::OpenFinalResultPopup(const SubQuestUIData& quest)
{
    if (auto* hearts = Create<SubQuestRewardFinalPopup>(SubQuestRewardFinalPopup::Path))
        hearts->SetInfo(quest);
}

void QuestNewPopup::GiveUpThisQuest()
{
    PlaySoundCloseButton();
    // Nothing is given up or reported until the player confirms.
    ShowConfirm(AlertPath::BasicPopUp, "QUESTGIVEUP_02", "QUESTGIVEUP_01", Bind([this] {
                    Hide();
                    finshCallback(MVError::SubQuestGiveup);
                }));
}

void QuestNewPopup::ShowCompletePopup(bool isLastQuest)
{
    // CompleteMainQuest is not called until ClearDone, so this still has to be the quest just
    // handed in.
    const auto quest = questController.GetMainQuestInfo();
    if (!quest)
        return;
    std::vector<int> stageIds;
    for (const RewardData& reward : quest->RewardList)
        if (reward.Type() == RewardData::RewardType::StageKey)
            stageIds.push_back(reward.IDNum());

    const auto next = Bind([this, stageIds, isLastQuest] {
        ShowKeyRewardPopup(stageIds);
        if (isLastQuest)
            Hide();
    });
    if (auto* thanks = Create<QuestCompletePopup>(QuestCompletePopup::Path, next))
        thanks->SetInfo(*quest);
}

// Takes the stages from the back, one popup at a time: {4, 7} shows 7, then 4, and the empty list
// then leads to ClearDone. Each closing action carries its own shortened copy of the list.
void QuestNewPopup::ShowKeyRewardPopup(std::vector<int> stageIds)
{
    if (stageIds.empty()) {
        ClearDone();
        return;
    }
    const int stageId = stageIds.back();
    stageIds.pop_back();
    const auto next = Bind([this, stageIds] { ShowKeyRewardPopup(stageIds); });
    if (auto* opening = Create<KeyRewardEffect>(KeyRewardEffect::Path, next))
        opening->SetInfo(stageId);
}

void QuestNewPopup::ClearDone()
{
    // The order is read before CompleteMainQuest, so the offers go by the quest just finished and
    // not by the one after it.
    switch (questController.GetCurrentQuestOrder()) {
    case StarterOfferOrder: OfferPackage(ShopManager::StarterPackage); break;
    case SeniorOfferOrder: OfferPackage(ShopManager::SeniorPackage); break;
    case ReviewOrder: corv::Promotion::showReview([](const auto&...) {}); break;
    default: break;
    }
    questController.CompleteMainQuest();
    Refresh();
}
