/*
 * Checks how answers that arrive after a call find their listener. A call with a listener takes
 * the next handler number, counted from 0 in each test; Post or Answer then sends JSON with that
 * number and runs a frame to deliver it. Ordinary listeners are used up by one answer, promotion
 * views stay for several events, and the engagement listener is kept apart from the numbers. The
 * remaining tests look at how the answered members are read into records and what reaches the log.
 */
#include "corv/Auth.h"
#include "corv/IAP.h"
#include "corv/Promotion.h"
#include "engine/core/Log.h"
#include "tests/corv/FakeSdk.h"

#include <gmock/gmock.h>

using namespace corv;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

using LaterAnswers = FakeSdk;

TEST_F(LaterAnswers, ReachTheirListenerOnceAndOnlyWithAResult)
{
    std::vector<int> codes;
    // The three calls take the handlers 0, 1 and 2, which the answers below refer to.
    for (int call = 0; call < 3; ++call)
        Auth::logout([&](const ResultAPI& result) { codes.push_back(result.errorCode); });

    // Neither broken text, a missing handler nor a wrong class may use up handler 0, because the
    // last step still needs it. The class name is compared exactly, so auth does not pass for
    // Auth.
    Post("not JSON");
    Post(R"({"class":"Auth","method":"logout","resultAPI":{}})");
    for (const char* className : {"Logger", "Analytics", "auth"})
        Answer(className, "logout", 0);
    // These two use up their listeners without calling them.
    Post(R"({"class":"Auth","method":"logout","handler":1})");
    Answer("Auth", "unheardOf", 2);
    // These answers are well formed, but 1 and 2 are already used up and 99 was not given out.
    for (const int handler : {1, 2, 99})
        Answer("Auth", "logout", handler);
    EXPECT_THAT(codes, ElementsAre());

    // The second, identical answer finds no listener any more, so the code is recorded once.
    for (int repeat = 0; repeat < 2; ++repeat)
        Post(R"({"class":"Auth","method":"logout","handler":0,"resultAPI":{"errorCode":-6}})");
    EXPECT_THAT(codes, ElementsAre(CorvResult::CANCELED));
}

TEST_F(LaterAnswers, APromotionViewHearsEachOfItsOwnEventsOnce)
{
    using enum PromotionEventType;
    std::vector<PromotionEventType> heard;
    const Promotion::onPromotionView listener = [&](const auto&, auto event, const auto&) { heard.push_back(event); };
    const auto report = [&](const char* method, int handler) {
        // Unknown names, repeated events and events foreign to the view must be dropped without
        // ending it. The offerwall hears "reward" in lower case, so case does not matter there.
        for (const char* event : {"", "SHOWN", "OPEN", "close", "CLOSE", "reward", "EXIT", "EXIT", "OPEN"})
            Answer("Promotion", method, handler, Json::Object({{"promotionEventType", event}}).Dump());
        // Hands over what was heard and empties the list for the next view.
        return std::exchange(heard, {});
    };

    Promotion::showPromotion(PromotionType::BANNER, true, listener);
    Promotion::showCustomContents(PromotionCustomType::VIEW, "1", listener);
    Promotion::showReview(listener);
    Promotion::showOfferwall(listener);
    Promotion::showExit(listener);
    Promotion::showExit(listener);
    EXPECT_THAT(report("showPromotion", 0), ElementsAre(OPEN, CLOSE));
    EXPECT_THAT(report("showCustomContents", 1), ElementsAre(OPEN, CLOSE));
    EXPECT_THAT(report("showReview", 2), ElementsAre(OPEN, CLOSE));
    EXPECT_THAT(report("showOfferwall", 3), ElementsAre(OPEN, CLOSE, REWARD));
    // The later exit view is answered first, and the earlier one still hears all its events: what
    // was already heard is remembered for each call, not for each method.
    EXPECT_THAT(report("showExit", 5), ElementsAre(OPEN, CLOSE, EXIT));
    EXPECT_THAT(report("showExit", 4), ElementsAre(OPEN, CLOSE, EXIT));
}

TEST_F(LaterAnswers, ALoginIsDeliveredWithItsTokenButLoggedWithout)
{
    std::string log;
    // Collects all log lines from here on, so it has to be added before the first answer.
    Log::OnLine().Add([&](Log::Level, std::string_view line) { log += line; });
    std::vector<LoginType> types;
    std::string token;
    const Auth::onAuthLogin listener = [&](const auto&, LoginType type, const Account& current, const auto&) {
        types.push_back(type);
        token += current.accessToken;
    };

    Auth::login(LoginType::AUTO, listener);
    Auth::bindLogin("7", listener);
    // The token is placed both in the account and inside a list, to show that it is removed at any
    // of these depths.
    Answer("Auth", "login", 0, R"({"loginType":"auto","currentAccount":{"vid":"v77","accessToken":"secret"},
                                   "others":[{"accessToken":"secret"}]})");
    Answer("Auth", "bindLogin", 1, R"({"loginType":"SELECT"})");
    // The closing braces are missing, so this cannot be parsed; the token must stay out of the log
    // even then.
    Post(R"({"class":"Auth","currentAccount":{"accessToken":"secret")");

    // The answered "auto" is delivered as GUEST, and "SELECT" as ACCOUNT.
    EXPECT_THAT(types, ElementsAre(LoginType::GUEST, LoginType::ACCOUNT));
    EXPECT_EQ(token, "secret");
    // Finding v77 proves that the answer was logged at all; without it the next check could pass
    // on an empty log.
    EXPECT_THAT(log, HasSubstr("v77"));
    EXPECT_THAT(log, Not(HasSubstr("secret")));
}

TEST_F(LaterAnswers, EngagementGoesToTheKeptListenerAndUsesUpNoOther)
{
    bool initialized = false;
    std::vector<EngagementEventType> heard;
    // Sent before any listener exists, this event is lost and not kept for later: only two are
    // heard in the end.
    Answer("Auth", "engagement", 0);
    Auth::initialize([&](const auto&, const auto&) { initialized = true; },
                     [&](const auto&, EngagementEventType type, const auto&) { heard.push_back(type); });
    // Handler 0 belongs to initialize. Engagement events carry the same number and must leave it
    // unused, or the answer to initialize would find nobody.
    Answer("Auth", "engagement", 0, R"({"engagementEventType":"COUPON"})");
    // An unknown type is delivered as EVENT.
    Answer("Auth", "engagement", 0, R"({"engagementEventType":"other"})");
    Answer("Auth", "initialize", 0);
    EXPECT_THAT(heard, ElementsAre(EngagementEventType::COUPON, EngagementEventType::EVENT));
    EXPECT_TRUE(initialized);
}

TEST_F(LaterAnswers, StoreRecordsKeepWhatReadsAndSkipWhatDoesNot)
{
    std::vector<IAPType> markets;
    IAPShop shop;
    IAP::initialize([&](const auto&, const auto& list) { markets = list; });
    IAP::getShopInfo("main", [&](const auto&, const IAPShop& answered, int) { shop = answered; });
    // BAZAAR is no known market and is skipped without losing ONESTORE after it.
    Answer("IAP", "initialize", 0, R"({"iapTypeList":["GOOGLE_PLAYSTORE","BAZAAR","ONESTORE"]})");
    // The shopId of the wrong type is passed over while the rest is read. An empty seriesInfo
    // still counts as present, unlike one that is not given.
    Answer("IAP", "getShopInfo", 1, R"({"iapShop":{"shopId":{},"locationCode":"main",
        "productList":[{"gamePid":"a","price":0.99},{"gamePid":"b","seriesInfo":{}}]}})");

    EXPECT_THAT(markets, ElementsAre(IAPType::GOOGLE_PLAYSTORE, IAPType::ONESTORE));
    EXPECT_EQ(shop.locationCode, "main");
    ASSERT_EQ(shop.productList.size(), 2U);
    EXPECT_EQ(shop.productList[0].price, 0.99);
    EXPECT_FALSE(shop.productList[0].seriesInfo);
    EXPECT_TRUE(shop.productList[1].seriesInfo);
}

TEST_F(LaterAnswers, AnInvitationLosesItsBackslashesAndGetsItsPicture)
{
    AppInvitationData data;
    Promotion::getAppInvitationData([&](const auto&, const auto& answered) { data = answered; });
    // The qrcode is read as pairs of hex digits in either case: 0a, FF, and a single 1 that is
    // dropped. After JSON decoding the link is a\/b, from which the backslash is then taken.
    Answer("Promotion", "getAppInvitationData", 0, R"({"appInvitationData":{"qrcode":"0aFF1",
        "inviteCommonLink":"a\\/b","stageCampaignList":[{"imageUrl":"c\\/d","item":{"gold":5}}]}})");

    EXPECT_EQ(data.qrcode, "\x0a\xff");
    EXPECT_EQ(data.inviteCommonLink, "a/b");
    ASSERT_EQ(data.stageCampaignList.size(), 1U);
    EXPECT_EQ(data.stageCampaignList[0].imageUrl, "c/d");
    EXPECT_EQ(data.stageCampaignList[0].item.Dump(), R"({"gold":5})");
}

} // namespace
