/*
 * Serves the daily-reward popup from the day and seconds that the login left in the CharManager,
 * and from the reward table.
 */
#include "gamestate/post/DailyRewardController.h"

#include "foundation/tables/PlayerTables.h"
#include "gamestate/common/Lookup.h"
#include "gamestate/merchant/CharManager.h"
#include "gamestate/post/PostController.h"

using namespace MV::Table;

int DailyRewardController::GetDailyRewardNum() const
{
    return CharManager::Instance().DailyRewardNumber;
}

int DailyRewardController::GetDailyRewardRemainTime() const
{
    return CharManager::Instance().DailyRewardRemainSeconds;
}

std::string DailyRewardController::Script() const
{
    // A day that has no row gives an empty key.
    const DailyRewardTableInfo* today = DailyRewardTableLoader::Instance().GetInfo(GetDailyRewardNum());
    return today ? today->script : "";
}

int DailyRewardController::GetRewardCount(int day) const
{
    return RowOf<DailyRewardTableLoader>(day).count;
}

void DailyRewardController::GiveDailyReward() const
{
    // This controller is made on the spot, so it carries no callback from an earlier refresh.
    PostController().RefreshPostTask();
}
