/*
 * Runs the plug-in's public calls against the server and checks login, shop, promotion pages, mail
 * consent and dialogs as the game hears them. Calls answer through callbacks, which store what
 * they heard in the fixture's login and code or in a test's own variables; Settle then runs
 * network and frames until the answers are in. A test therefore makes a call, settles or taps a
 * button, and only then looks. Relaunch puts a new plug-in on the same folder, so what is still
 * known afterwards was stored on the device.
 */
#include "standin/sdk/Sdk.h"

#include "corv/Auth.h"
#include "corv/CORVPluginBridge.h"
#include "corv/Configuration.h"
#include "corv/IAP.h"
#include "corv/Promotion.h"
#include "corv/Push.h"
#include "corv/SocialCorv.h"
#include "engine/core/ContentFaults.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "foundation/text/TextLoader.h"
#include "standin/sdk/SdkDialog.h"
#include "tests/standin/WireClient.h"

#include <gmock/gmock.h>

using namespace corv;
using standin::Fault;

namespace {

class Plugin : public ServerFixture {
protected:
    struct Login {
        int code = 0;
        LoginType type{};
        Account current;
        Account used;
    };

    Plugin() { Relaunch(); }

    // A new plug-in on the same device.
    void Relaunch()
    {
        // The folder stays the same from launch to launch, which is how a new Sdk finds what the
        // last one remembered.
        sdk = std::make_shared<standin::Sdk>(data.Path() / "sdk");
        Platform::Instance().plugin = sdk;
        if (auto* bridge = World::FindComponent<CORVPluginBridge>())
            bridge->GetObject().Destroy();
        // Lets the destroyed bridge go before InitPlugin sets up the next one.
        game.Frames();
        CORVPluginBridge::InitPlugin();
    }

    // Until every answer has been heard, and any dialog has sprung open.
    void Settle()
    {
        // One wait is not enough, because an answer heard in a frame can send the next request.
        // Each round first empties the network and then runs frames.
        for (int frame = 0; frame < 15; ++frame) {
            HttpClient::Instance().WaitUntilIdle(std::chrono::seconds(30));
            game.Frames();
        }
    }

    // Settles first, so that the dialog is open and its button at its final place, and again
    // afterwards, so that the answer is in when it returns. A missing dialog fails the test but
    // leaves only this function, not the test itself.
    void Tap(const char* button)
    {
        Settle();
        const auto* dialog = World::FindComponent<standin::SdkDialog>();
        ASSERT_TRUE(dialog);
        const Vec2 middle = dialog->GetObject().Find(button)->WorldBox().Center();
        for (const auto type : {InputEvent::Type::PointerDown, InputEvent::Type::PointerUp}) {
            Input::Instance().Post({.type = type, .position = middle});
            // Press and release each get a frame of their own, so that the button sees them one
            // after the other.
            game.Frames();
        }
        Settle();
    }

    Auth::onAuthLogin HearLogin()
    {
        // Wipes the last result, so that a callback that does not come shows as UNKNOWN and cannot
        // pass for an earlier success.
        login = {.code = CorvResult::UNKNOWN};
        return [this](const ResultAPI& result, LoginType type, const Account& current, const Account& used) {
            login = {result.errorCode, type, current, used};
        };
    }

    Login LogIn(LoginType type)
    {
        Auth::login(type, HearLogin());
        Settle();
        return login;
    }

    // Signs in to the game server with the account the plug-in holds at this moment. The 200 also
    // proves that its token is good.
    WireClient Session()
    {
        const Account account = Auth::getAccount();
        WireClient client(server.Settings());
        EXPECT_EQ(client.Login({.vid = account.vid, .accessToken = account.accessToken}), 200);
        return client;
    }

    // Any listener, which keeps only the code.
    auto HearCode()
    {
        // An empty code means that no answer has come yet.
        code.reset();
        return [this](const ResultAPI& result, const auto&...) { code = result.errorCode; };
    }

    // Also leaves the result in code, in place of what was there. The callback writes to the local
    // list, so the answer has to be in before this returns, which Settle sees to.
    std::vector<IAPProduct> Shop(const std::string& location)
    {
        std::vector<IAPProduct> products;
        IAP::getShopInfo(location, [&](const ResultAPI& result, const IAPShop& shop, int) {
            code = result.errorCode;
            products = shop.productList;
        });
        Settle();
        return products;
    }

    std::shared_ptr<standin::Sdk> sdk;
    Login login;
    std::optional<int> code;
};

TEST_F(Plugin, AGuestIsRememberedInAFileThatOnlyTheUserReads)
{
    EXPECT_EQ(Auth::getLoginType(), LoginType::GUEST);
    const Login guest = LogIn(LoginType::GUEST);
    ASSERT_EQ(guest.code, CorvResult::SUCCESS);
    EXPECT_EQ(guest.current.uid, "");
    using std::filesystem::perms;
    // Compares the whole set of permissions, so a right for the group or for others fails it just
    // as a missing one does.
    EXPECT_EQ(status(data.Path() / "sdk/device.json").permissions(), perms::owner_read | perms::owner_write);

    Relaunch();
    EXPECT_EQ(Auth::getLoginType(), LoginType::AUTO);
    const Login again = LogIn(LoginType::AUTO);
    EXPECT_EQ(again.type, LoginType::AUTO);
    EXPECT_EQ(again.current.vid, guest.current.vid);
    // The remembered token still opens a game session after the relaunch.
    Session();
}

TEST_F(Plugin, OnlyARefusedTokenSignsTheDeviceOut)
{
    sdk->Remember({.vid = "10000001", .accessToken = "stale"});
    // With each request lost the server cannot judge the token, so the device has to keep it and
    // stay on AUTO.
    server.SetFaultHook([](const standin::Exchange&) { return Fault{Fault::LoseRequest}; });
    EXPECT_EQ(LogIn(LoginType::AUTO).code, CorvResult::NETWORK);
    EXPECT_EQ(Auth::getLoginType(), LoginType::AUTO);

    server.SetFaultHook({});
    // Now the server answers and refuses the token, and that makes the device forget it.
    EXPECT_EQ(LogIn(LoginType::AUTO).code, CorvResult::INVALID_SESSION);
    EXPECT_EQ(Auth::getLoginType(), LoginType::GUEST);

    // Nothing settles between the two logins, so the second finds the first under way and is
    // turned down, while the first still ends in success.
    Auth::login(LoginType::GUEST, HearCode());
    EXPECT_EQ(LogIn(LoginType::GUEST).code, CorvResult::IN_PROGRESS);
    EXPECT_EQ(code, CorvResult::SUCCESS);
}

TEST_F(Plugin, LinkingASecondGuestLeadsToTheChoiceOfAccounts)
{
    const std::string first = LogIn(LoginType::GUEST).current.vid;
    WireClient member = Session();
    // The nickname marks this account, so that later checks can tell whose data they got.
    member.Do("RegisterNickname", R"({"nickname":"Member"})");
    const Login linked = LogIn(LoginType::ACCOUNT);
    EXPECT_EQ(linked.type, LoginType::ACCOUNT);
    EXPECT_EQ(linked.current.vid, first);
    EXPECT_NE(linked.current.uid, "");

    std::string picture;
    SocialCorv::getMyProfile(
        [&](const ResultAPI&, const std::vector<ProfileCorv>& list) { picture = list.at(0).profileImageUrl; });
    Settle();
    // A PNG file begins with the byte 0x89 and these three letters.
    EXPECT_THAT(Finished(HttpRequest::Get(picture)).Body(), testing::StartsWith("\x89PNG"));

    Auth::logout(HearCode());
    Settle();
    // The logout ends the game session too, not only the plug-in's own login.
    EXPECT_EQ(member.Code("GetUserInfo"), 111);
    const std::string second = LogIn(LoginType::GUEST).current.vid;
    WireClient guest = Session();
    const std::string other = R"({"corvVid":)" + first + "}";
    EXPECT_EQ(guest.Code("GetExistingUserInfo", other), 602);
    // Before the choice has been offered, a guest can neither read the other account nor bind to
    // it.
    Auth::bindLogin(first, HearLogin());
    Settle();
    EXPECT_EQ(login.code, CorvResult::INVALID_PARAM);

    // The linked account already belongs to the first guest, so the login changes nothing yet and
    // asks which of the two to keep.
    const Login choice = LogIn(LoginType::ACCOUNT);
    EXPECT_EQ(choice.type, LoginType::SELECT);
    EXPECT_EQ(choice.used.vid, first);
    // The other account is named without its token, which is not handed out before it is chosen.
    EXPECT_EQ(choice.used.accessToken, "");
    // The command refused with 602 above is allowed now that the choice has been offered.
    EXPECT_EQ(guest.Do("GetExistingUserInfo", other)["userData"]["nickname"], Json("Member"));

    // Cancel has to come first: it keeps the second account, while OK moves the device to the
    // first.
    for (const auto& [button, vid] : {std::pair{"cancelButton", second}, {"okButton", first}}) {
        Auth::showLoginSelection(Json::Object({{"vid", second}}), Json::Object({{"vid", first}}), HearLogin());
        Tap(button);
        EXPECT_EQ(login.code, vid == first ? CorvResult::SUCCESS : CorvResult::CANCELED);
        EXPECT_EQ(Auth::getAccount().vid, vid);
    }
    EXPECT_EQ(Session().State().userData.nickname, "Member");
}

TEST_F(Plugin, APurchaseArrivesAsMailOnceEvenWhenItIsCutOff)
{
    LogIn(LoginType::GUEST);
    WireClient client = Session();
    // Collects the day's reward, which would otherwise count as new mail below.
    client.State();
    const auto newMail = [&] { return client.Do("RefreshPost")["newPostItemGroup"].AsArray().size(); };
    const std::vector<IAPProduct> crystals = Shop("main");
    ASSERT_EQ(crystals.size(), 6U);
    for (const auto& [button, mail] : {std::pair{"cancelButton", 0U}, {"okButton", 1U}}) {
        IAP::purchase(crystals[0].gamePid, HearCode());
        Tap(button);
        EXPECT_EQ(code, mail == 0 ? CorvResult::CANCELED : CorvResult::SUCCESS);
        EXPECT_EQ(newMail(), mail);
    }

    const std::string package = Shop("spot1").at(0).gamePid;
    // Loses only the delivery. The purchase itself goes through, but its goods do not arrive and
    // the game hears NETWORK.
    server.SetFaultHook(
        [](const standin::Exchange& e) { return e.path == "/hub/deliver" ? Fault{Fault::LoseRequest} : Fault{}; });
    IAP::purchase(package, HearCode());
    Tap("okButton");
    EXPECT_EQ(code, CorvResult::NETWORK);
    EXPECT_EQ(newMail(), 0U);

    server.SetFaultHook({});
    Relaunch();
    // The package is still listed, and the shop answers NEED_RESTORE because the new launch knows
    // of the undelivered purchase.
    EXPECT_EQ(Shop("spot1").size(), 1U);
    EXPECT_EQ(code, CorvResult::NEED_RESTORE);
    // The first restore delivers the goods and the second finds nothing owed.
    for (const int expected : {CorvResult::SUCCESS, CorvResult::RESTORE_NOT_OWNED}) {
        IAP::restore(HearCode());
        Settle();
        EXPECT_EQ(code, expected);
    }
    EXPECT_EQ(newMail(), 3U);

    // Once delivered, the package leaves the shop, and a purchase by its old id is refused and
    // mails nothing.
    EXPECT_TRUE(Shop("spot1").empty());
    IAP::purchase(package, HearCode());
    Tap("okButton");
    EXPECT_EQ(code, CorvResult::INVALID_PARAM);
    EXPECT_EQ(newMail(), 0U);
}

TEST_F(Plugin, EveryProductHasItsPictureOnTheImageHost)
{
    LogIn(LoginType::GUEST);
    for (const char* location : {"main", "spot1", "spot2"}) {
        for (const IAPProduct& product : Shop(location)) {
            // Takes off the hub's address and the slash after it. The image host gets the rest as
            // one name, hence the escaped slashes.
            const std::string path = product.productImageUrl.substr(server.Settings().hub.size() + 1);
            const std::string address = server.Settings().imageHostSandbox + ReplaceAll(path, "/", "%2f");
            EXPECT_THAT(Finished(HttpRequest::Get(address)).Body(), testing::StartsWith("\x89PNG")) << address;
        }
    }
}

TEST_F(Plugin, ViewsReportTheirEventsAndACallCanBeMadeToFail)
{
    using enum PromotionEventType;
    std::vector<std::pair<int, PromotionEventType>> events;
    const auto hear = [&](const ResultAPI& result, PromotionEventType event, const OfferwallReward&) {
        events.emplace_back(result.errorCode, event);
    };
    // Hands over the events and empties the list, so that each check sees only what came since the
    // last one.
    const auto heard = [&] { return std::exchange(events, {}); };
    using testing::ElementsAre, testing::Pair;

    Promotion::showPromotion(PromotionType::BANNER, true, hear);
    // The events come in later frames, not from within the call.
    EXPECT_TRUE(events.empty());
    Settle();
    EXPECT_THAT(heard(), ElementsAre(Pair(0, OPEN), Pair(0, CLOSE)));

    // Holds for one call: the next showExit below opens as usual. The failed one reports CLOSE
    // without OPEN and leaves no dialog behind.
    sdk->Fail("Promotion.showExit", CorvResult::TIMEOUT);
    Promotion::showExit(hear);
    Settle();
    EXPECT_THAT(heard(), ElementsAre(Pair(CorvResult::TIMEOUT, CLOSE)));
    EXPECT_FALSE(World::FindComponent<standin::SdkDialog>());

    Promotion::showExit(hear);
    // Closes the page without a button and before it has settled; OPEN is still reported ahead of
    // CLOSE.
    MonoPopupBehaviour::Pop();
    Settle();
    EXPECT_THAT(heard(), ElementsAre(Pair(0, OPEN), Pair(0, CLOSE)));

    Promotion::showExit(hear);
    Tap("okButton");
    // EXIT follows CLOSE and comes only with the OK button.
    EXPECT_THAT(heard(), ElementsAre(Pair(0, OPEN), Pair(0, CLOSE), Pair(0, EXIT)));
}

TEST_F(Plugin, OnePageShowsAtATimeAndACallForAnotherIsAnsweredThatOneIsInProgress)
{
    using enum PromotionEventType;
    std::vector<std::pair<int, PromotionEventType>> events;
    const auto hear = [&](const ResultAPI& result, PromotionEventType event, const OfferwallReward&) {
        events.emplace_back(result.errorCode, event);
    };
    using testing::ElementsAre, testing::Pair;

    Promotion::showExit(hear);
    Settle();
    // Both calls meet the open page and are turned down, and the page itself must neither close
    // nor be joined by another.
    Promotion::showPromotion(PromotionType::NEWS, true, hear);
    Auth::showAdultConfirm(HearCode());
    Settle();
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(Pair(0, OPEN), Pair(CorvResult::IN_PROGRESS, CLOSE)));
    EXPECT_EQ(code, CorvResult::IN_PROGRESS);
    EXPECT_EQ(World::FindAllComponents<standin::SdkDialog>().size(), 1U);

    Tap("cancelButton");
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(Pair(0, CLOSE)));
    // With the first page closed, the same call now opens.
    Promotion::showPromotion(PromotionType::NEWS, true, hear);
    Settle();
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(Pair(0, OPEN)));
}

TEST_F(Plugin, ADialogThatGoesWithItsSceneOrWithTheGameDeclines)
{
    Auth::showAdultConfirm(HearCode());
    // The object goes without a button being tapped, and the caller still has to get an answer.
    World::FindComponent<standin::SdkDialog>()->GetObject().Destroy();
    Settle();
    EXPECT_EQ(code, CorvResult::CANCELED);
    Auth::showAdultConfirm(HearCode()); // still open when the application ends
}

TEST_F(Plugin, EveryPageFitsInBothLanguages)
{
    // Wide letters and long numbers, to give the layout a hard case.
    const Json account = Json::Parse(R"({"vid":"1","data":{"Name":"WWWWWWWWWWWW","HP Level":15,"Crystal":99999}})");
    LogIn(LoginType::GUEST);
    // Each entry calls HearCode as it opens, which clears code, so the check after Hide shows that
    // this very page has answered.
    const std::function<void()> pages[] = {
        [&] { Auth::showLoginSelection(account, account, HearCode()); },
        [&] { IAP::purchase(Shop("spot2").at(0).gamePid, HearCode()); },
        [&] { Auth::showTerms(HearCode()); },
        [&] { Auth::showAdultConfirm(HearCode()); },
        [&] { Promotion::showPromotion(PromotionType::NEWS, true, HearCode()); },
        [&] { Promotion::showCustomContents(PromotionCustomType::VIEW, "300001", HearCode()); },
        [&] { Promotion::showReview(HearCode()); },
        [&] { Promotion::showExit(HearCode()); },
        [&] { SocialCorv::showCorvDialog(CorvDialogType::USER, "10000001", HearCode()); },
        [&] { SocialCorv::showCorvDialog(CorvDialogType::INQUIRY, "10000001", HearCode()); },
    };
    for (const char* language : {"en", "ko"}) {
        MV::Language::TextLoader::SetLanguage(language);
        // The game's texts and the plug-in's take their language from separate settings, so both
        // are set.
        Configuration::setGameLanguage(language);
        for (const auto& open : pages) {
            open();
            Settle();
            auto* dialog = World::FindComponent<standin::SdkDialog>();
            ASSERT_TRUE(dialog);
            // Text that still shows SDK_ is a key without a translation, a brace is a placeholder
            // left unfilled, and a written-out \n is a line break that was not turned into one.
            for (const Label* label : dialog->GetObject().GetAllInChildren<Label>())
                EXPECT_THAT(label->ShownText(), testing::Not(testing::ContainsRegex(R"(SDK_|\{|\\n)")));
            dialog->Hide();
            Settle();
            EXPECT_TRUE(code);
        }
    }
    // Looked at once, after all the pages have been shown in both languages.
    EXPECT_THAT(ContentFaults::List(), testing::IsEmpty());
}

TEST_F(Plugin, SettingsReadBackAndTheConsentOutlivesALaunch)
{
    Configuration::setZone(ZoneType::REAL);
    EXPECT_EQ(Configuration::getZone(), ZoneType::REAL);
    EXPECT_TRUE(Configuration::setIsRemoteLogging(true));
    EXPECT_TRUE(Configuration::isRemoteLogging());

    // The two consents differ, so swapping them or storing one for both would show.
    Push::setRemotePush({.isAgreeNotice = false, .isAgreeNight = true}, HearCode());
    Settle();
    // The new plug-in can know the consent only from the device's folder.
    Relaunch();
    RemotePush consent;
    Push::getRemotePush([&](const ResultAPI&, const RemotePush& answer) { consent = answer; });
    Settle();
    EXPECT_FALSE(consent.isAgreeNotice);
    EXPECT_TRUE(consent.isAgreeNight);
}

} // namespace
