// The device keeps no game state: at each login one command fetches all of it, and this pours it into the managers.

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/resources/DataFault.h"
#include "foundation/tables/Tables.h"
#include "gamestate/artifacts/ArtifactManager.h"
#include "gamestate/common/Lookup.h"
#include "gamestate/dungeon/DungeonController.h"
#include "gamestate/dungeon/DungeonManager.h"
#include "gamestate/inventory/InventoryManager.h"
#include "gamestate/merchant/CharController.h"
#include "gamestate/post/PostController.h"
#include "gamestate/quests/QuestManager.h"
#include "gamestate/shop/ShopManager.h"
#include "serverlink/NetTask.h"

#include <algorithm>

namespace {

constexpr std::size_t FreeArtifactBoxEntry = 1;

// Whether the level table has the row of a level that the player has. A level below the table's highest whose row is
// missing is a row gone from the table, which is damaged content and reported as such; a level above them all is the
// server's fault.
template <class Loader>
bool HasLevel(int level)
{
    using Row = std::remove_cvref_t<decltype(Loader::Instance().ToList().front())>;
    if (Loader::Instance().GetInfo(level))
        return true;
    if (level >= 1 &&
        std::ranges::any_of(Loader::Instance().ToList(), [&](const Row& row) { return row.Key() > level; }))
        ReportMissingRow(Row::File, level);
    return false;
}

// The rules and the screens look these levels up, and could not go on without their rows; they count a stage's hero
// through its levels, 1 to 3. Stages and artifacts that the tables lack are passed over anyway.
bool KnowsLevels(const GetUserInfoResData& data)
{
    using namespace MV::Table;
    const UserNetData& user = data.userData;
    for (const int level : {user.hp_level, user.speed_level, user.sale_bonus_level, user.potion_storage_level})
        if (!HasLevel<CharLevelTableLoader>(level))
            return false;
    for (const ArtifactNetData& artifact : data.artifactDataGroup)
        if (ArtifactTableLoader::Instance().GetInfo(artifact.id) && artifact.level != 0 &&
            !HasLevel<ArtifactLvUpTableLoader>(artifact.level))
            return false;
    for (const StageNetData& stage : data.stageDataGroup)
        if (StageInfoTableLoader::Instance().GetInfo(stage.id) &&
            (stage.level < 1 || stage.level > DungeonController::DungeonMaxLevel))
            return false;
    return HasLevel<InventoryTableLoader>(user.inventory_level);
}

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
    if (!KnowsLevels(answer.returnData)) {
        // A row gone from a table has brought up the data alert, which ends the game.
        if (DataFault::HasOccurred())
            return;
        Log::Error("the player has a level that the tables lack");
        return ShowNetworkAlert({.code = NetErrorCode::INVALID_DATA});
    }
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
