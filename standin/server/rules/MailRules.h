#pragma once

#include "serverlink/packets/PostPackets.h"
#include "standin/server/rules/Turn.h"

// Mail: the way in for everything that no command's own answer carries, the daily reward included.
namespace standin {

// The client shows a message for each of these numbers.
namespace mailKind {
constexpr int StarterPackage = 90111;
constexpr int SeniorPackage = 90112;
constexpr int SmallestCrystals = 90121; // the six crystal products follow one another
constexpr int Event = 90211;
constexpr int DailyReward = 90212;
constexpr int FirstLogin = 90232;
} // namespace mailKind

constexpr Millis GiftLife = 30 * Day;
constexpr Millis PurchaseLife = 365 * Day;

RefreshPostResData RefreshPost(Turn& turn, const RefreshPostReqData& request);
TransferredPostItemResData TransferPostItem(Turn& turn, const TransferredPostItemReqData& request);
TransferAllPostItemResData TransferAllPostItem(Turn& turn, const TransferAllPostItemReqData& request);

void SendMail(Turn& turn, Goods goods, int kind, Millis life);
void SendWelcomeMail(Turn& turn);
// Mails the next day's reward, once on each day in UTC.
std::optional<ReceivedDailyEventData> GrantDailyReward(Turn& turn);
void DropExpiredMail(Turn& turn);

// For a client that starts with an empty mailbox.
std::vector<PostNetData> ListAllMail(Turn& turn);

} // namespace standin
