/*
 * Opens the SDK's promotion pages and turns their answers into calls of the game's listeners. A
 * request builds a Call with its method name and arguments, and executeEngine later uses that same
 * name to choose which payload to read. Three queries have payloads and listener types of their
 * own, while the views share one event listener. The offerwall state takes neither path, because
 * it is read from the immediate answer.
 */
#include "corv/Promotion.h"

#include "corv/CORVPluginBridge.h"
#include "corv/PlatformHelper.h"
#include "corv/messages/Call.h"
#include "corv/messages/LaterAnswer.h"
#include "corv/messages/LogText.h"

namespace corv {

std::string OfferwallReward::toString() const
{
    return LogText("OfferwallReward { ", *this);
}

std::string PromotionViewInfo::toString() const
{
    return LogText("PromotionViewInfo { ", *this);
}

std::string PromotionBadgeInfo::toString() const
{
    return fmt::format("PromotionBadgeInfo {{ margin = {}, contentsKey = {}, badgeType = {} }}\n", LogValue(target),
                       contentsKey, badgeType);
}

std::string AppInvitationCampaign::toString() const
{
    return "AppInvitationCampaign " + ToJson(*this).Dump() + "\n";
}

namespace Promotion {
namespace {

constexpr std::string_view Class = "Promotion";

// Builds the invitation in two passes: the listed fields are read as a whole, then the picture and
// the addresses are converted. The order matters, since the second pass edits what the first one
// filled in.
AppInvitationData ReadInvitation(const Json& answer)
{
    auto data = Read<AppInvitationData>(answer, "appInvitationData");
    // The qrcode member is not in FIELDS, so it is fetched separately and its hexadecimal text
    // becomes raw bytes here.
    data.qrcode = PlatformHelper::StringToByteArray(Read<std::string>(answer["appInvitationData"], "qrcode"));
    // The SDK leaves its own escapes in the addresses.
    for (std::string* link : {&data.inviteCommonLink, &data.inviteCorvmsgLink, &data.inviteFacebookLink})
        std::erase(*link, '\\');
    // Campaign pictures carry the same escapes, so "a\/b" becomes "a/b". Titles, descriptions and
    // items stay as they were read.
    for (auto* campaigns : {&data.eachCampaignList, &data.stageCampaignList})
        for (AppInvitationCampaign& campaign : *campaigns)
            std::erase(campaign.imageUrl, '\\');
    return data;
}

} // namespace

void showPromotion(PromotionType promotionType, bool isForced, const onPromotionView& listener)
{
    Call(Class, "showPromotion", listener).With("promotionType", promotionType).With("isForced", isForced).Send();
}

void showCustomContents(PromotionCustomType customType, const std::string& contentsKey, const onPromotionView& listener)
{
    Call(Class, "showCustomContents", listener).With("customType", customType).With("contentsKey", contentsKey).Send();
}

void showOfferwall(const onPromotionView& listener)
{
    Call(Class, "showOfferwall", listener).Send();
}

void showReview(const onPromotionView& listener)
{
    Call(Class, "showReview", listener).Send();
}

void showExit(const onPromotionView& listener)
{
    Call(Class, "showExit", listener).Send();
}

void getViewInfo(PromotionCustomType customType, const std::string& contentsKey, const onPromotionViewInfo& listener)
{
    Call(Class, "getViewInfo", listener).With("customType", customType).With("contentsKey", contentsKey).Send();
}

void getBadgeInfo(const onPromotionBadgeInfo& listener)
{
    Call(Class, "getBadgeInfo", listener).Send();
}

void getAppInvitationData(const onAppInvitationData& listener)
{
    Call(Class, "getAppInvitationData", listener).Send();
}

void setAdditionalInfo(const std::string& additionalInfo)
{
    Call(Class, "setAdditionalInfo").With("additionalInfo", additionalInfo).Send();
}

OfferwallState getOfferwallState()
{
    // An answer without a readable state counts as UNKNOWN, so callers need no separate failure
    // check.
    return ReadAnyCase<OfferwallState>(Call(Class, "getOfferwallState").Send(), "offerwallState")
        .value_or(OfferwallState::UNKNOWN);
}

void executeEngine(const Json& answer)
{
    // The listener comes from the bridge's promotion lookup, unlike in modules such as Push, which
    // build LaterAnswer from the answer alone.
    const LaterAnswer later(answer, CORVPluginBridge::popPromotionHandler(answer));
    // The queries are matched by name before the test for a view. The type given to Tell must
    // agree with the listener type of the request, because Call stores listeners in a std::any,
    // which yields only the exact type put in. A view event without a readable type is reported as
    // OPEN, and a method that fits no branch reaches no listener.
    if (later.Answers({"getViewInfo"}))
        later.Tell<onPromotionViewInfo>(Read<std::vector<PromotionViewInfo>>(answer, "viewInfoList"));
    else if (later.Answers({"getBadgeInfo"}))
        later.Tell<onPromotionBadgeInfo>(Read<std::vector<PromotionBadgeInfo>>(answer, "badgeInfoList"));
    else if (later.Answers({"getAppInvitationData"}))
        later.Tell<onAppInvitationData>(ReadInvitation(answer));
    else if (CORVPluginBridge::IsPromotionView(Read<std::string>(answer, "method")))
        later.Tell<onPromotionView>(
            ReadAnyCase<PromotionEventType>(answer, "promotionEventType").value_or(PromotionEventType::OPEN),
            Read<OfferwallReward>(answer, "offerwallReward"));
}

} // namespace Promotion
} // namespace corv
