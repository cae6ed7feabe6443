/*
 * Shows how a stage ended and takes the player back to the town. ShowResult fills the popup
 * through SetUI, which adds the rewards after a win, and then runs the action that was put off.
 * The popup stops the game's time when it is enabled; each way out goes through LeaveFor, where
 * ReturnToTown starts time again.
 */
#include "run/results/SummaryPopUpControl.h"

#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/resources/MVResource.h"
#include "foundation/text/Texts.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/dungeon/StageTexts.h"
#include "gamestate/inventory/InventoryController.h"
#include "itemviews/StageSelectRewardSlot.h"
#include "run/results/ResultScreens.h"

namespace {
constexpr std::string_view SlotPath = "Prefab/ScenePrefab/InDungeon/UISummaryResultRewardSlot";
}

DEFINE_COMPONENT(SummaryPopUpControl, buttonGoLobby, buttonRetry, buttonNextFloor, heroTexture, labelHeroLevel,
                 labelHeroName, labelEnergy, m_LableMessage, loadingObject, spriteSuccess, SuccessUI, labelSuccess,
                 labelScript, labelRewardItem, rewardGrid, gridEx, artifactReward, artifactRewardItem,
                 labelArtifactGold, spriteFailed, FailedUI, labelFailed, loseScript)

void SummaryPopUpControl::OnCreate()
{
    Base::OnCreate();
    // The three buttons differ only in the page that the town opens. Retry leads to the world map
    // and does not start the stage again by itself.
    buttonGoLobby->onClick.Add(Bind(&SummaryPopUpControl::OnButtonGoLobby));
    buttonRetry->onClick.Add(Bind(&SummaryPopUpControl::OnButtonRetry));
    buttonNextFloor->onClick.Add(Bind(&SummaryPopUpControl::OnButtonGoForge));
}

void SummaryPopUpControl::OnEnable()
{
    Base::OnEnable();
    Time::SetScale(0);
}

bool SummaryPopUpControl::OnBackPressed()
{
    // The back button counts as the lobby button. The popup is not hidden here but stays up, under
    // its loading cover, until the scene changes.
    OnButtonGoLobby();
    return false;
}

void SummaryPopUpControl::ShowResult(const EndGameResData& data)
{
    SetUI(data);
    IngameDungeonContoller::ExcuteLastAction();
}

void SummaryPopUpControl::SetUI(const EndGameResData& endData)
{
    // A cleared stage of 0 means a loss. The stage's data is therefore looked up by the selected
    // dungeon, so that a loss has a hero and a title to show too.
    const bool isWin = endData.clearedStageId != 0;
    const StageSelectHeroUIData stage =
        DungeonController().GetStageSelectHeroUIData(IngameDungeonContoller::SelectedDungeonID());

    loadingObject->SetActive(false);
    // Hidden until ShowRewards finds a bonus item.
    artifactRewardItem->SetActive(false);
    MVResource::DestroyChildren(gridEx->GetObject());
    spriteSuccess->SetActive(isWin);
    SuccessUI->SetActive(isWin);
    spriteFailed->SetActive(!isWin);
    FailedUI->SetActive(!isWin);

    heroTexture->SetTexture(MVResource::LoadHeroTexture(stage.textureName));
    labelHeroLevel->SetText(LevelText(stage.heroLevel));
    labelHeroName->SetText(stage.heroName);
    labelEnergy->SetText(Format("-{0}", stage.energy));
    // A loss shows 0, whatever gold the result holds.
    m_LableMessage->SetText(ToText(isWin ? endData.rewardGold : 0));
    (isWin ? labelSuccess : labelFailed)->SetText(StageTitle(stage));
    // The two numbers are joined without a separator: a win in dungeon 2, stage 5 looks up
    // "RESULT_WIN_25".
    const std::string line =
        TextOf(Format("{0}{1}{2}", isWin ? "RESULT_WIN_" : "RESULT_LOSE_", stage.dungeonNum, stage.stageNum));
    (isWin ? labelScript : loseScript)->SetText(line);

    if (isWin)
        ShowRewards(stage, endData);
    PlayOutcomeSound(isWin);
}

void SummaryPopUpControl::ShowRewards(const StageSelectHeroUIData& stage, const EndGameResData& endData)
{
    labelArtifactGold->SetActive(endData.bonusRewardGold != 0);
    labelArtifactGold->SetText(ToText(endData.bonusRewardGold));

    const bool isFull = InventoryController().IsFull();
    labelRewardItem->SetText(TextOf(isFull ? "RESULT_BAG_FULL" : "RESULT_REWARDS"));
    // With a full bag no slot is made, not even for the bonus item; the message takes their place.
    // The bonus gold has been set above and still shows.
    if (isFull)
        return;
    Object& slots = rewardGrid->GetObject();
    // Locked rewards get no slot, and a slot that could not be created is skipped.
    for (const StageRewardUIData& reward : stage.rewardData)
        if (auto* slot = reward.IsLock ? nullptr : MVResource::Instantiate<StageSelectRewardSlot>(&slots, SlotPath))
            slot->SetInfo(reward);
    if (const std::optional<ClearReward>& bonus = endData.bonusRewardItem) {
        // The bonus slot is not created but moved into the grid, behind the rewards, so that it is
        // laid out with them.
        artifactRewardItem->SetParent(&slots);
        artifactRewardItem->SetActive(true);
        artifactReward->SetInfo({false, 0, bonus->item_count, bonus->item_id});
    }
    // Comes last, once all the slots are in the grid.
    rewardGrid->Reposition();
}

Routine SummaryPopUpControl::LeaveFor(ReturnTownType page)
{
    PlaySoundCloseButton();
    loadingObject->SetActive(true);
    // Gives the loading cover a frame to appear before the scene change begins.
    co_await NextFrame();
    ReturnToTown(page);
}
