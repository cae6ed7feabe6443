// The commands that start and end runs and level a stage's hero, and what their answers change.

#include "engine/core/ApplicationState.h"
#include "foundation/config/PlayerOption.h"
#include "foundation/popups/Alerts.h"
#include "foundation/scenes/MVSceneManager.h"
#include "foundation/sound/SoundManager.h"
#include "gamestate/artifacts/ArtifactController.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/dungeon/DungeonManager.h"
#include "gamestate/dungeon/IngameDungeonContoller.h"
#include "gamestate/inventory/InventoryManager.h"
#include "gamestate/merchant/CharManager.h"
#include "gamestate/quests/QuestManager.h"
#include "gamestate/shop/ShopController.h"
#include "serverlink/NetTask.h"

namespace {

// Stopped in the success handlers of both starts, not when a start is sent, so a refused start
// leaves the town's music playing.
constexpr const char* TownMusic = "Sound/BGM/BGM_Lobby";

// Held by the application instead of a controller, so that what one DungeonController writes can
// be read through another. Stage and tomb answers have a slot each: a new start overwrites its own
// and leaves the other as it was.
struct SharedRunState {
    StartGameResData gameData;
    StartTombGameResData tombData;
    int tombResetSeconds = 0;
    bool isTombCrystalStart = false;
};

SharedRunState& Runs()
{
    return ApplicationState::Get<SharedRunState>();
}

// Opens the first artifact slot, and then its shop, once a stage whose row carries the mark has
// been cleared. The test for an open slot makes a repeated clear of the same stage do nothing
// here.
void OpenArtifactsIfDue(int clearedStageId)
{
    const auto* stage = MV::Table::StageInfoTableLoader::Instance().SelectInfoByID(clearedStageId);
    ArtifactController artifacts;
    if (!stage || stage->iFirstArtifactSlotOn != 1 || artifacts.IsSlotOpen(0))
        return;
    artifacts.SlotOpen(0);
    ShopController().OPenArtifactShop();
}

void AddItem(const ClearReward& reward)
{
    InventoryManager::Instance().Add(reward.item_id, reward.item_count, reward.item_uid);
}

// Serves as the action of the tomb reset alert. Options and music are dealt with before the scene
// change is asked for.
void ReturnToTown()
{
    PlayerOption::TrySave();
    SoundManager::Instance().BGMAllStop();
    MVSceneManager::Instance().ChangeScene(MVSceneManager::TownScene);
}

} // namespace

// The callback is stored before the command goes out, because the success handler calls it.
// StartTombGame uses the same OnSetStage, so one start has to be answered before the next is sent,
// or the later callback replaces the earlier one.
void DungeonController::StartGame(int stageId, Action<> setStage)
{
    OnSetStage = std::move(setStage);
    StartGameReqPacket request;
    request.requestData.stageId = stageId;
    SendCommand(*this, request, &DungeonController::OnStartGameSuccess);
}

void DungeonController::OnStartGameSuccess(const StartGameResPacket& answer)
{
    SoundManager::Instance().BGMStop(TownMusic);
    OnSetStage();
    // An answer whose record is for another asset leaves both the energy count and the timers
    // alone.
    if (const AssetNetData& energy = answer.returnData.remainingPotionData; energy.id == TypeCurrency::Potion) {
        InventoryManager::Instance().SetData(energy);
        CharManager& merchant = CharManager::Instance();
        // The call takes both refill times. The tickets' present time is handed back, so that this
        // answer brings a new time for the energy only.
        merchant.StartRefillTimers(static_cast<int>(energy.remainingTimestamp), merchant.TicketNextTime);
    }
    // Filled in after OnSetStage has returned, so a callback that reads gameData() directly still
    // gets the answer of the previous start.
    Runs().gameData = answer.returnData;
}

void DungeonController::EndGame(int result, Action<const EndGameResPacket&> resultPopup)
{
    OnResultPopup = std::move(resultPopup);
    EndGameReqPacket request;
    // The stage id comes from the hand-over and not from the caller, so the selection must still
    // be the stage that was started.
    request.requestData = {.stageId = IngameDungeonContoller::SelectedDungeonID(), .result = result};
    SendCommand(*this, request, &DungeonController::OnEndGameSuccess);
}

// Passes the answer on and books nothing. Progress, gold and items change when ClearDungeon is
// called with the answer's data.
void DungeonController::OnEndGameSuccess(const EndGameResPacket& answer)
{
    OnResultPopup(answer);
}

// Books a won stage: progress and gold first, then items. False means that the inventory was full
// and no item was added, while the rest stays booked: with 300 gold, 50 bonus gold and a full
// inventory, the player gets 350 gold and no items.
bool DungeonController::ClearDungeon(const EndGameResData& returnData) const
{
    InventoryManager& inventory = InventoryManager::Instance();
    DungeonManager::Instance().ClearDungeon(returnData.clearedStageId);
    inventory.Add(TypeCurrency::Gold, returnData.rewardGold);
    inventory.Add(TypeCurrency::Gold, returnData.bonusRewardGold);
    OpenArtifactsIfDue(returnData.clearedStageId);

    // Tested once, before the first item, so that either all the rewards are handed to the
    // inventory or none of them.
    if (inventory.IsFull())
        return false;
    if (returnData.bonusRewardItem)
        AddItem(*returnData.bonusRewardItem);
    for (const ClearReward& reward : returnData.reward)
        AddItem(reward);
    return true;
}

// Sends the wish only. The level and the inventory stay as they are until the server agrees, so a
// refused upgrade leaves nothing to undo.
void DungeonController::UpgradeStage(int stageId, Action<int> upgradeStage)
{
    OnUpgradeStage = std::move(upgradeStage);
    UpgradeStageReqPacket request;
    request.requestData.stageId = stageId;
    SendCommand(*this, request, &DungeonController::OnUpgradeStageSuccess);
}

// Takes the costs as the server names them, then raises the level by one, and calls back last, so
// that a screen that redraws in the callback finds the new level and the reduced stock.
void DungeonController::OnUpgradeStageSuccess(const UpgradeStageResPacket& answer)
{
    const UpgradeStageResData& upgrade = answer.returnData;
    InventoryManager::Instance().RemoveFromStack(upgrade.usedItem.item_uid, upgrade.usedItem.item_count);
    InventoryManager::Instance().Remove(upgrade.usedAssetData.id, upgrade.usedAssetData.count);
    DungeonManager::Instance().LevelUpDungeon(upgrade.stageData.id);
    OnUpgradeStage(upgrade.stageData.id);
}

// Alone among these commands it brings its own failure handler, since a refusal can mean that the
// tomb was reset while the player was looking at it.
void DungeonController::StartTombGame(int tombId, Action<> setStage, bool iscrystal)
{
    OnSetStage = std::move(setStage);
    StartTombGameReqPacket request;
    request.requestData = {.tombId = tombId,
                           .assetType = iscrystal ? TypeCurrency::Crystal : TypeCurrency::ThombTicket};
    SendCommand(*this, request, &DungeonController::OnStartTombGameSuccess, &DungeonController::OnStartTombGameFail);
}

void DungeonController::OnStartTombGameSuccess(const StartTombGameResPacket& answer)
{
    SoundManager::Instance().BGMStop(TownMusic);
    OnSetStage();
    // The remaining time is the next ticket's, also when crystals have paid.
    const AssetNetData& paidWith = answer.returnData.remainingAssetData;
    InventoryManager::Instance().SetData(paidWith);
    CharManager& merchant = CharManager::Instance();
    // The mirror of the stage start: here the battery's present time is handed back and the
    // ticket's is new.
    merchant.StartRefillTimers(merchant.BatteryNextTime, static_cast<int>(paidWith.remainingTimestamp));
    Runs().tombData = answer.returnData;
}

// Only NOT_ENOUGH_CONDITION is taken as a reset tomb, and its alert carries the way back to town.
// Other codes get the common network alert and no scene change from here.
void DungeonController::OnStartTombGameFail(const ResponseResult& result)
{
    const bool tombWasReset = result.code == NetErrorCode::NOT_ENOUGH_CONDITION;
    if (tombWasReset)
        ShowAlert(AlertPath::CommonAlert, "UI_SYSTEM_TOMB_RESET", "", ReturnToTown);
    else
        ShowNetworkAlert(result);
}

void DungeonController::EndTombGame(int result, Action<const EndTombGameResPacket&> resultPopup)
{
    OnTombResultPopup = std::move(resultPopup);
    EndTombGameReqPacket request;
    request.requestData = {.tombId = IngameDungeonContoller::SelectedDungeonID(), .result = result};
    SendCommand(*this, request, &DungeonController::OnEndTombGameSuccess);
}

// Unlike a stage's end, this books the gold and the first-clear asset at once. The floors
// themselves wait for ClearTomb.
void DungeonController::OnEndTombGameSuccess(const EndTombGameResPacket& answer)
{
    const EndTombGameResData& end = answer.returnData;
    // Set before the win is tested, so a lost run refreshes the reset time too.
    SetTombInitTimestamp(end.remainingTombResetTimestamp);
    // Id 0 means that no floor was won; then neither the record nor the inventory changes, and the
    // popup still gets the answer.
    if (end.clearedTombId != 0) {
        DungeonManager::Instance().RecordTombWin(end.clearedTombId);
        if (end.firstClearAssetData)
            InventoryManager::Instance().Add(end.firstClearAssetData->id, end.firstClearAssetData->count);
        InventoryManager::Instance().Add(TypeCurrency::Gold, end.stageClearGold);
    }
    OnTombResultPopup(answer);
}

// The quests are told here, even for an id the manager does not know. For stages the
// DungeonManager tells them itself, and only for a known id.
void DungeonController::ClearTomb(int tombId) const
{
    DungeonManager::Instance().ClearTomb(tombId);
    QuestManager::Instance().Notify(AchievementType::TombStageClear, tombId);
}

void DungeonController::SetTombData(const TombNetData& data) const
{
    DungeonManager::Instance().SetTombData(data);
}

// Refers to the shared slot, so the next successful start changes what a kept reference shows.
// Copy what has to outlast that.
const StartGameResData& DungeonController::gameData()
{
    return Runs().gameData;
}

const StartTombGameResData& DungeonController::tombData()
{
    return Runs().tombData;
}

// The seconds as they were last set. Nothing here counts them down.
int DungeonController::GetTombInitTimestamp()
{
    return Runs().tombResetSeconds;
}

void DungeonController::SetTombInitTimestamp(int seconds)
{
    Runs().tombResetSeconds = seconds;
}

bool DungeonController::isTombCrystalStart()
{
    return Runs().isTombCrystalStart;
}

// StartTombGame does not set this flag from its own argument, so whoever starts with crystals has
// to set it as well.
void DungeonController::SetTombCrystalStart(bool withCrystals)
{
    Runs().isTombCrystalStart = withCrystals;
}
