/*
 * Keeps a player's mailbox: goods are put in by SendMail and reach the holdings only when the
 * player takes them. The `listed` flag ties the functions together: RefreshPost sets it on mail it
 * reports, TransferAllPostItem takes only mail that has it, and ListAllMail clears it to report
 * everything afresh. The daily reward travels the same way, as a mail that GrantDailyReward sends.
 */
#include "standin/server/rules/MailRules.h"

#include "standin/server/rules/Holdings.h"

#include <algorithm>

namespace standin {
namespace {

constexpr Goods WelcomeGifts[] = {{item::Crystal, 30}, {item::Energy, 10}};
constexpr Millis DailyRewardLife = 7 * Day;

// Grants the goods but leaves the mail in the box, so each caller must erase it or it could be
// taken twice.
TransferredPostItem Collect(Turn& turn, const Mail& mail)
{
    Grant(turn, mail.goods);
    return {.item_uid = mail.goods.id,
            .item_id = mail.goods.id,
            .item_count = mail.goods.count,
            .insert_time = mail.sent / Second};
}

} // namespace

RefreshPostResData RefreshPost(Turn& turn, const RefreshPostReqData&)
{
    RefreshPostResData answer;
    for (Mail& mail : turn.player.mail) {
        // Expired mail is not announced, though it stays in the box until DropExpiredMail removes
        // it.
        if (mail.listed || mail.expires <= turn.now)
            continue;
        mail.listed = true;
        answer.newPostItemGroup.push_back({.uid = mail.uid,
                                           .item_id = mail.goods.id,
                                           .item_count = mail.goods.count,
                                           .message_type = mail.kind,
                                           .remaining_timestamp = turn.SecondsUntil(mail.expires)});
    }
    return answer;
}

TransferredPostItemResData TransferPostItem(Turn& turn, const TransferredPostItemReqData& request)
{
    auto& box = turn.player.mail;
    const auto mail = std::ranges::find(box, request.uid, &Mail::uid);
    Require(mail != box.end() && mail->goods.id == request.itemId, NetErrorCode::INVALID_DATA, "no such mail");
    // The answer is built before the erase, which invalidates the iterator. Expiry is not tested
    // here, so mail can still be taken while DropExpiredMail's grace lasts.
    const TransferredPostItemResData answer{mail->uid, Collect(turn, *mail)};
    box.erase(mail);
    return answer;
}

TransferAllPostItemResData TransferAllPostItem(Turn& turn, const TransferAllPostItemReqData&)
{
    // Mail that came after the player last looked stays, to be seen before it is taken.
    TransferAllPostItemResData answer;
    for (const Mail& mail : turn.player.mail) {
        if (mail.listed)
            answer.addedAssetDataGroup.push_back(Collect(turn, mail));
    }
    // Uses the same test as the loop above, so exactly the mail that was granted goes.
    std::erase_if(turn.player.mail, [](const Mail& mail) { return mail.listed; });
    return answer;
}

void SendMail(Turn& turn, Goods goods, int kind, Millis life)
{
    Row(turn.tables.items, goods.id); // the client would hide mail with anything else
    turn.player.mail.push_back(
        {.uid = turn.player.NewUid(), .goods = goods, .kind = kind, .sent = turn.now, .expires = turn.now + life});
}

void SendWelcomeMail(Turn& turn)
{
    for (const Goods& gift : WelcomeGifts)
        SendMail(turn, gift, mailKind::FirstLogin, GiftLife);
}

std::optional<ReceivedDailyEventData> GrantDailyReward(Turn& turn)
{
    Player& player = turn.player;
    // Whole days since 1970, so the day changes at midnight UTC. A clock that steps back gives a
    // smaller number and no second reward.
    const std::int64_t today = turn.now / Day;
    if (today <= player.lastRewardedDay)
        return std::nullopt;
    player.lastRewardedDay = today;
    // The number starts at 0, so the first reward is row 1. After the last row it begins again:
    // with rows 1 to 7, 7 becomes 8, which is not found, and then 1.
    if (!turn.tables.dailyRewards.GetInfo(++player.dailyRewardNumber))
        player.dailyRewardNumber = 1;

    const auto& reward = Row(turn.tables.dailyRewards, player.dailyRewardNumber);
    SendMail(turn, {reward.rewardItem, reward.count}, mailKind::DailyReward, DailyRewardLife);
    return ReceivedDailyEventData{.day_number = reward.day, .remainingTimestamp = turn.SecondsUntil((today + 1) * Day)};
}

void DropExpiredMail(Turn& turn)
{
    std::erase_if(turn.player.mail, [&](const Mail& mail) { return mail.expires + ClockGrace <= turn.now; });
}

std::vector<PostNetData> ListAllMail(Turn& turn)
{
    // With the flags cleared, RefreshPost reports all unexpired mail and marks it again.
    for (Mail& mail : turn.player.mail)
        mail.listed = false;
    return RefreshPost(turn, {}).newPostItemGroup;
}

} // namespace standin
