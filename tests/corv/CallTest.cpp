/*
 * Checks the calls that the corv classes send to the native plug-in and what they make of its
 * immediate answers. The fixture installs a recording plug-in and starts the bridge; a call made
 * through a corv class arrives there as one JSON text, and the plug-in's preset answer comes
 * straight back to the getter. Further tests cover calls made before the bridge is started, saving
 * a QR code picture, and the fixed texts that records give for logging.
 */
#include "corv/Analytics.h"
#include "corv/Auth.h"
#include "corv/Configuration.h"
#include "corv/IAP.h"
#include "corv/Logger.h"
#include "corv/PlatformHelper.h"
#include "corv/Promotion.h"
#include "corv/Push.h"
#include "corv/SocialCorv.h"
#include "corv/SocialFacebook.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"
#include "tests/corv/FakeSdk.h"

#include <fmt/format.h>

using namespace corv;

namespace {

using Calls = FakeSdk;

// Accepts whatever arguments a listener gets. Passing it makes a call take a handler number, while
// passing {} leaves the number out.
constexpr auto Ignore = [](const auto&...) {};

TEST_F(Calls, AreWrittenToTheByte)
{
    // Checks the oldest recorded call and then removes it, so the expectations must follow the
    // order of the calls. The text in rest is pasted in unparsed and has to bring its own leading
    // comma.
    const auto expect = [&](const char* className, const char* method, const char* rest) {
        ASSERT_FALSE(plugin->calls.empty()) << method;
        EXPECT_EQ(
            plugin->calls.front(),
            fmt::format(R"({{"targetObject":"CORVPluginBridge","class":"{}","method":"{}","platform":"trundle"{}}})",
                        className, method, rest));
        plugin->calls.erase(plugin->calls.begin());
    };

    // Only a call with a listener takes a number, and one counter serves every class.
    Auth::login(LoginType::GUEST, Ignore);
    expect("Auth", "login", R"(,"handler":0,"loginType":"GUEST")");
    // Without a listener there is no handler member and the counter stands still, so the next call
    // gets 1 and not 2.
    Auth::logout({});
    expect("Auth", "logout", "");
    // The null second argument leaves no member behind in the message.
    Auth::showLoginSelection(Json::Object({{"vid", "7"}}), Json(), Ignore);
    expect("Auth", "showLoginSelection", R"(,"handler":1,"currentData":{"vid":"7"})");
    Promotion::showCustomContents(PromotionCustomType::VIEW, "300001", Ignore);
    expect("Promotion", "showCustomContents", R"(,"handler":2,"customType":"VIEW","contentsKey":"300001")");
    IAP::purchase("gem1", Ignore);
    expect("IAP", "purchase", R"(,"handler":3,"pid":"gem1")");

    Configuration::setZone(ZoneType::REAL);
    expect("Configuration", "setZone", R"(,"setZone":"REAL")");
    // Logging first asks for getUseLog, so two calls are recorded. The line break must arrive as a
    // backslash and an n, which is what the raw string holds.
    Logger::log("two\nlines");
    expect("Configuration", "getUseLog", "");
    expect("Logger", "log", R"(,"tag":"","level":"L","msg":"two\nlines")");
    // Fields left unset are still sent, as empty texts or zeros. The members of localPush are in
    // alphabetical order, whereas inviteContents below keeps an order of its own.
    Push::registerLocalPush({.noticeId = 1, .title = "T", .msg = "M", .after = 600, .type = "bar"}, {});
    expect("Push", "registerLocalPush",
           R"(,"localPush":{"active":"","after":600,"bigmsg":"","bigpicture":"","broadcastAction":"","bucketsize":0,)"
           R"("buckettype":0,"icon":"","icon_color":"","msg":"M","noticeID":1,"sound":"","ticker":"","title":"T",)"
           R"("type":"bar"})");
    Push::setRemotePush({true, false}, {});
    expect("Push", "setRemotePush", R"(,"remotePush":{"isAgreeNotice":true,"isAgreeNight":false})");
    SocialCorv::sendInvitationMessage({.vid = "7", .usePush = true}, {});
    expect("SocialCorv", "sendInvitationMessage",
           R"(,"inviteContents":{"vid":"7","uid":"","message":"","imageUrl":"","thumbnailUrl":"","usePush":true})");
    SocialFacebook::sendMessageFacebook({.recipients = {"a", "b"}}, {});
    expect("SocialFacebook", "sendMessageFacebook",
           R"(,"messageContents":{"recipients":["a","b"],"dialogTitle":"","message":"","data":""})");
    Analytics::setEnableTracker(TrackingType::TUNE, true);
    expect("Analytics", "setEnableTracker", R"(,"trackingType":"TUNE","isEnable":true)");
    // An empty list of paths is written as null, not as [].
    PlatformHelper::shareMedia({}, "hi", {});
    expect("PlatformHelper", "shareMedia", R"(,"paths":null,"text":"hi")");
    // Shows that no call sent more messages than were expected above.
    EXPECT_TRUE(plugin->calls.empty());
}

TEST_F(Calls, GettersReadTheImmediateAnswer)
{
    // One answer serves all the getters, since each picks out its own member. The uid of the wrong
    // type must not spoil the accessToken beside it, and the permissions come back rewritten
    // without the space.
    plugin->immediateAnswer = R"({"getLoginType":"auto","getZone":"real","offerwallState":"enabled",
        "isReadyResult":true,"getAccount":{"vid":"7","uid":[],"accessToken":"t"},"getPermissions":{"a": 1}})";
    // Lower case is accepted for a login type, but the zone below falls back to SANDBOX.
    EXPECT_EQ(Auth::getLoginType(), LoginType::AUTO);
    EXPECT_EQ(Configuration::getZone(), ZoneType::SANDBOX) << "a zone is compared exactly";
    EXPECT_EQ(Promotion::getOfferwallState(), OfferwallState::ENABLED);
    EXPECT_TRUE(Auth::setEngagementReady(true));
    EXPECT_EQ(Auth::getAccount().accessToken, "t");
    EXPECT_EQ(Configuration::getPermissions(), R"({"a":1})");

    // An empty text, a list, broken JSON and members of the wrong type all have to end in the
    // default value.
    for (const char* answer : {"", "[1]", "{broken", R"({"getLoginType":3,"getUseLog":"yes"})"}) {
        plugin->immediateAnswer = answer;
        EXPECT_EQ(Auth::getLoginType(), LoginType::GUEST);
        EXPECT_EQ(Promotion::getOfferwallState(), OfferwallState::UNKNOWN);
        EXPECT_FALSE(Configuration::getUseLog());
        EXPECT_EQ(Configuration::getConfiguration(), "");
    }
}

TEST(CallsBeforeTheBridge, AreNotDelivered)
{
    // Uses no FakeSdk, because its constructor would already start the bridge.
    const auto plugin = std::make_shared<RecordingPlugin>();
    plugin->immediateAnswer = R"({"getAppId":"cart"})";
    const TestApplication game([&](Platform& platform) { platform.plugin = plugin; });
    EXPECT_EQ(Configuration::getAppId(), "");
    EXPECT_TRUE(plugin->calls.empty());
    CORVPluginBridge::InitPlugin();
    EXPECT_EQ(Configuration::getAppId(), "cart");
}

TEST(QrCode, IsSavedOnlyIfItIsAPicture)
{
    const TestApplication game;
    const std::string file = PlatformHelper::saveQrcodeToPng(Image(3, 2).EncodePng());
    EXPECT_EQ(file, game.folder.Path() / "files" / "ShareImage.png");
    // The refused text must also leave the earlier file alone: the next line still reads the
    // picture 3 pixels wide.
    EXPECT_EQ(PlatformHelper::saveQrcodeToPng("no picture"), "");
    EXPECT_EQ(Image::Decode(Files::Read(file).value()).value().Width(), 3);
}

TEST(LogTexts, HaveTheirFixedForms)
{
    // The latency is missing from the default text and appears once it is set, as with 12. The
    // spaces and line breaks are part of the form.
    EXPECT_EQ(ResultAPI().toString(), "ResultAPI { code = 0, msg = SUCCESS }\n");
    EXPECT_EQ((ResultAPI{-6, "cancel", 12}.toString()), "ResultAPI { code = -6, msg = cancel, latencyMs = 12 }\n");
    // The fourth value is kept out of the text, so logging an account does not reveal it.
    EXPECT_EQ((Account{"1", "2", "3", "secret"}.toString()), "Account { vid = 1, uid = 2, did = 3 }\n");
    EXPECT_EQ(AuthInitResult().toString(), "AuthInitResult {isAuthorized = False, loginType = GUEST, did = , "
                                           "isPGSLogin = False, playerName = , playerId =  }\n");
    EXPECT_EQ((IAPShop{"spot1", 3}.toString()), "IAPShop {\nlocationCode = spot1, shopId = 3, shopType = , "
                                                "badgeExist = False, badgeImageUrl = , originalJson =  }\n");
    // A present seriesInfo is shown by its type name and not by its content.
    EXPECT_TRUE(IAPProduct{.seriesInfo = IAPSeriesInfo()}.toString().ends_with(
        "seriesInfo = corv.IAPSeriesInfo, originalJson =  }\n"));
}

} // namespace
