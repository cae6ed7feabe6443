// The device keeps no game state: at each login one command fetches all of it, and this pours it into the managers.

#include "engine/core/Time.h"
#include "gamestate/artifacts/ArtifactManager.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/dungeon/DungeonManager.h"
#include "gamestate/inventory/InventoryManager.h"
#include "gamestate/merchant/CharController.h"
#include "gamestate/post/PostController.h"
#include "gamestate/quests/QuestManager.h"
#include "gamestate/shop/ShopManager.h"
#include "serverlink/NetTask.h"

namespace {

constexpr std::size_t FreeArtifactBoxEntry = 1;

void SetDailyReward(CharManager& merchant, const std::optional<ReceivedDailyEventData>& reward)
{
    merchant.IsDailyReward = reward.has_value();
    if (!reward)
        return;
    merchant.TimerSinceReset = static_cast<float>(Time::Real());
    merchant.DailyRewardNumber = reward->day_number;
    merchant.DailyRewardRemainSeconds = reward->remainingTimestamp;
}

} // namespace

void CharController::GetUserInfoTask(Action<bool> callback)
{
    OnCompleteCallback = std::move(callback);
    SendCommand(*this, GetUserInfoReqPacket(), &CharController::OnGetUserInfoSuccess,
                &CharController::OnGetUserInfoFail);
}

void CharController::OnGetUserInfoSuccess(const GetUserInfoResPacket& answer)
{
    SetUserInfo(answer);
    OnCompleteCallback(true);
}

void CharController::OnGetUserInfoFail(const ResponseResult& result)
{
    if (result.code == NetErrorCode::USER_DATA_NOT_EXIST)
        OnCompleteCallback(false);
    else
        ShowNetworkAlert(result);
}

void CharController::SetUserInfo(const GetUserInfoResPacket& answer) const
{
    const GetUserInfoResData& data = answer.returnData;

    // The counters come first: the items report to them, and the main quest takes its baselines from them.
    QuestManager& quests = QuestManager::Instance();
    quests.SetAchievementData(data.stageCountDataGroup);

    InventoryManager& inventory = InventoryManager::Instance();
    inventory.SetData(data.inventoryData, data.assetData, data.freeGambleDataGroup);
    Merchant().SetData(data.userData);
    inventory.SetLevel(data.userData.inventory_level);

    quests.SetMainQuestData(data.mainQuestData);
    quests.SubQuestClear();
    quests.SetSubQuestData(data.subQuestDataGroup, data.subQuestMemberDataGroup, data.subQuestRewardDataGroup,
                           answer.timestamp);

    ArtifactManager::Instance().SetArtifactData(data.artifactDataGroup);
    ArtifactManager::Instance().SetArtifactSlotData(data.artifactSlotDataGroup);

    DungeonManager::Instance().SetDungeonData(data.stageDataGroup, data.stageCountDataGroup);
    DungeonController::SetTombInitTimestamp(data.remainingResetTimestamp.tomb_timestamp);
    DungeonController().SetTombData(data.tombData);

    PostManager::Instance().Initialize();
    PostController().SetPosts(data.postDataGroup);

    ShopManager::Instance().IsFreeTicket = data.freeGambleDataGroup.at(FreeArtifactBoxEntry).count > 0;
    SetDailyReward(Merchant(), data.receivedDailyEventData);
}
