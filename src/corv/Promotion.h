/*
 * Declares the promotion requests, the enumerations that select a page and the structs that carry
 * the answers. Views report through one shared listener type, which receives a result, an event
 * and a reward. Queries for view addresses, badges and invitations have listener types of their
 * own. Only the offerwall state comes back as a return value.
 */
#pragma once

#include "corv/ResultAPI.h"
#include "engine/core/Action.h"

#include <vector>

// The pages that the SDK shows over the game: banner, news, custom contents, offerwall, review prompt and exit dialog.
// A view's listener is called once for each event that the view reports.

namespace corv {

// Sent to the SDK by name rather than by number, so renaming a value changes the message while
// reordering the values does not.
enum class PromotionType { BANNER, NEWS, NOTICE };
ENUM_NAMES(PromotionType, BANNER, NEWS, NOTICE)

enum class PromotionCustomType { VIEW, BOARD, SPOT, DIRECT };
ENUM_NAMES(PromotionCustomType, VIEW, BOARD, SPOT, DIRECT)

enum class PromotionEventType { OPEN, CLOSE, EXIT, REWARD };
ENUM_NAMES(PromotionEventType, OPEN, CLOSE, EXIT, REWARD)

enum class PromotionBadgeTarget { NEWS, NOTICE, CUSTOMVIEW, CUSTOMBOARD };
ENUM_NAMES(PromotionBadgeTarget, NEWS, NOTICE, CUSTOMVIEW, CUSTOMBOARD)

enum class OfferwallState { ENABLED, DISABLED, UNKNOWN };
ENUM_NAMES(OfferwallState, ENABLED, DISABLED, UNKNOWN)

struct OfferwallReward {
    // The reward is read for each view event, not just for REWARD, so look at the event type
    // before granting anything from assetCode and assetAmount.
    int errorNo = 0;
    std::string errorMessage;
    int result = 0;
    std::string eventID;
    std::string assetCode;
    int assetAmount = 0;
    FIELDS(errorNo, errorMessage, result, eventID, assetCode, assetAmount)

    std::string toString() const;
};

struct PromotionViewInfo {
    std::string url;
    std::string postString;
    FIELDS(url, postString)

    std::string toString() const;
};

struct PromotionBadgeInfo {
    // A badge that is never given a target counts as CUSTOMBOARD, so that value alone doesn't
    // prove that the SDK named it.
    PromotionBadgeTarget target = PromotionBadgeTarget::CUSTOMBOARD;
    std::string contentsKey;
    std::string badgeType;
    FIELDS(target, contentsKey, badgeType)

    std::string toString() const;
};

struct AppInvitationCampaign {
    std::string title;
    std::string description;
    std::string imageUrl;
    // Kept as raw JSON, so whoever uses the item has to check its shape.
    Json item;
    int count = 0;
    int limit = 0;
    FIELDS(title, description, imageUrl, item, count, limit)

    std::string toString() const;
};

// The campaigns come in two lists of the same type. The qrcode member stays out of FIELDS because
// its text needs decoding, which a plain read would not do.
struct AppInvitationData {
    std::string inviteCommonLink;
    std::string inviteCorvmsgLink;
    std::string inviteFacebookLink;
    std::vector<AppInvitationCampaign> eachCampaignList;
    std::vector<AppInvitationCampaign> stageCampaignList;
    FIELDS(inviteCommonLink, inviteCorvmsgLink, inviteFacebookLink, eachCampaignList, stageCampaignList)

    std::string qrcode; // the bytes of a picture, which the answer gives in hexadecimal
};

namespace Promotion {

using onPromotionView = Action<const ResultAPI&, PromotionEventType, const OfferwallReward&>;
using onPromotionViewInfo = Action<const ResultAPI&, const std::vector<PromotionViewInfo>&>;
using onPromotionBadgeInfo = Action<const ResultAPI&, const std::vector<PromotionBadgeInfo>&>;
using onAppInvitationData = Action<const ResultAPI&, const AppInvitationData&>;

// Every view reports OPEN and CLOSE; the offerwall also REWARD, and the exit dialog EXIT.
void showPromotion(PromotionType promotionType, bool isForced, const onPromotionView& listener);
void showCustomContents(PromotionCustomType customType, const std::string& contentsKey,
                        const onPromotionView& listener);
void showOfferwall(const onPromotionView& listener);
void showReview(const onPromotionView& listener);
void showExit(const onPromotionView& listener);

// Takes the same type and key as showCustomContents, but delivers the view's address and post
// string to the listener instead of view events.
void getViewInfo(PromotionCustomType customType, const std::string& contentsKey, const onPromotionViewInfo& listener);
void getBadgeInfo(const onPromotionBadgeInfo& listener);
void getAppInvitationData(const onAppInvitationData& listener);
void setAdditionalInfo(const std::string& additionalInfo);
// Returns at once and takes no listener; be ready for UNKNOWN as well as the two definite states.
OfferwallState getOfferwallState();

void executeEngine(const Json& answer);

} // namespace Promotion
} // namespace corv
