/*
 * Plays the login part of the title through its widgets: a launch, a choice of account, a nickname
 * where one is missing, then the start button or an alert. The fixture's helpers are steps along
 * that path and depend on its order, since they wait for widgets that earlier steps bring up.
 * Failures come in three ways: Refuse makes the server turn down a request, Fail makes an SDK call
 * fail, and AnswerInstead puts a fixed answer in front of the SDK. Requests counts from the latest
 * launch, which tells how far the flow got.
 */
#include "corv/Auth.h"
#include "corv/CORVPluginBridge.h"
#include "corv/Configuration.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/TextInput.h"
#include "foundation/config/ClientSettings.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/seal/Digest.h"
#include "gamestate/merchant/CharController.h"
#include "serverlink/alerts/SessionExpireView.h"
#include "serverlink/packets/Packet.h"
#include "tests/game/title/TitleTest.h"

namespace {

using testing::ElementsAre;

// Answers one call that is answered at once in the SDK's stead.
class Interposer final : public NativePlugin {
public:
    // The plug-in installed at this moment becomes the fallback, so this has to be built before
    // the platform's slot is overwritten.
    Interposer(std::string method, Json value)
        : sdk(Platform::Instance().plugin), method(std::move(method)), value(std::move(value))
    {}

    std::string Call(const std::string& message) override
    {
        // The reply is an object keyed by the method, such as {"getLoginType": "ACCOUNT"}. A
        // message for another method goes on unchanged.
        const bool isMine = Json::Parse(message)["method"].AsString() == method;
        return isMine ? Json::Object({{method, value}}).Dump() : sdk->Call(message);
    }

private:
    // Shared ownership keeps the replaced plug-in alive once the platform holds the interposer
    // instead.
    std::shared_ptr<NativePlugin> sdk;
    std::string method;
    Json value;
};

class Login : public TitleTest {
protected:
    // A device with the content, and without an account.
    void LaunchSignedOut()
    {
        Launch({});
        Tap("UpdatePopUpView.confirmBtn");
        Do("until TitleView.guestLoginBtn");
    }

    // Leaves the outcome open, because some tests make this login fail and others go on to the
    // nickname.
    void LogInAsGuest()
    {
        Tap("TitleView.guestLoginBtn");
        Tap("GuestLoginVIew.buttonGuest");
    }

    void Enter(const std::string& nickname)
    {
        Do("until NicknamePopupView.button");
        World::FindAllComponents<TextInput>().front()->SetText(nickname);
        pilot->Tap("NicknamePopupView.button");
    }

    // Two alerts follow a good name: the question whether to take it, then the news of success.
    // Both carry the name in their text.
    void Register(const std::string& nickname)
    {
        Enter(nickname);
        CloseAlert("NICKNAME_POPUP05", nickname);
        CloseAlert("NICKNAME_SUCCESS_DES", nickname);
        Do("until TitleView.startBtn");
    }

    // Needs a launched game, since a bridge must exist to be replaced, and must come before the
    // flow makes the call in question.
    void AnswerInstead(std::string method, Json value)
    {
        Platform::Instance().plugin = std::make_shared<Interposer>(std::move(method), std::move(value));
        // The bridge looks for its plug-in only when it is made.
        World::FindComponent<corv::CORVPluginBridge>()->GetObject().Destroy();
        pilot->Frames();
        corv::CORVPluginBridge::InitPlugin();
    }
};

TEST_F(Login, AGuestIsKnownAtTheSecondLaunch)
{
    LaunchSignedOut();
    LogInAsGuest();
    Register("수레꾼7");
    EXPECT_EQ(ConfigManager::Instance().corvID, std::to_string(ConfigManager::Instance().CorvVid));
    EXPECT_EQ(World::FindAllComponents<SessionExpireView>().size(), 1U);

    Relaunch();
    Do("until TitleView.startBtn \n tap TitleView.startBtn \n until scene TownScene");
    EXPECT_EQ(CharController().Nickname(), "수레꾼7");
    // Relaunch clears the record, so 0 means that the content of the first launch was still good.
    EXPECT_EQ(Requests(".bytes"), 0);
}

TEST_F(Login, NoSecretReachesTheLog)
{
    LaunchSignedOut();
    // The listener shares ownership of the text, so it can still append if it outlives this test's
    // body.
    const auto log = std::make_shared<std::string>();
    Log::OnLine().Add([log](Log::Level, std::string_view line) { *log += line; });
    corv::Configuration::setUseLog(true);
    Tap("TitleView.corvLoginBtn");
    // With this refusal the account counts as one without data, and the flow still gets to the
    // nickname and the start button.
    Refuse("GetUserInfo", NetErrorCode::USER_DATA_NOT_EXIST);
    Register("Quiet");

    const ClientSettings& settings = ClientSettings::Instance();
    // The key is derived here as the first 16 of the 40 hex digits of the SHA-1 over the
    // certificate followed by the salt.
    const std::string sealKey = UpperHex(Sha1(*Files::Read(settings.certificate) + settings.salt)).substr(0, 16);
    // Proves that the log did record the login; without it, an empty log would pass the checks
    // below.
    EXPECT_THAT(*log, testing::HasSubstr("currentAccount"));
    for (const std::string& secret : {corv::Auth::getAccount().accessToken, *RequestPacket::staticSessionKey, sealKey})
        EXPECT_THAT(*log, testing::Not(testing::HasSubstr(secret)));
}

TEST_F(Login, TheHubsAddressMayEndWithASlash)
{
    LaunchSignedOut();
    ClientSettings::Instance().hub += "/";
    Tap("TitleView.corvLoginBtn");
    Do("until NicknamePopupView.button");
}

TEST_F(Login, TheEnterKeyOffersTheNicknameOnce)
{
    LaunchSignedOut();
    LogInAsGuest();
    Do("until NicknamePopupView.button \n type Mina");
    // Both presses come before the question is answered. If the second raised another question,
    // the alert after the first would not be the one of success.
    for (int press = 0; press < 2; ++press) {
        Input::Instance().Post({.type = InputEvent::Type::Submit});
        pilot->Frames();
    }
    CloseAlert("NICKNAME_POPUP05", "Mina");
    CloseAlert("NICKNAME_SUCCESS_DES", "Mina");
    Do("until TitleView.startBtn");
}

TEST_F(Login, ANicknameIsRefusedUntilItIsGood)
{
    LaunchSignedOut();
    // Takes the name "Regular", which the refusals below rely on.
    pilot->GetGame().Server()->AddPlayer(Regular());
    LogInAsGuest();
    // Malformed names get their alert straight away, without the question whether to take them.
    for (const char* malformed : {"two words", "semi-colon", "ㄱㄴㄷ"}) {
        Enter(malformed);
        CloseAlert("NICKNAME_POPUP02");
    }
    Enter("Unsure");
    Tap("CommonAlertPopUp.anotherButton");
    EXPECT_EQ(Requests("RegisterNickname"), 0);

    // These names get past the question and are refused after it, each with the alert of its key.
    // The input keeps the refused name.
    const std::pair<const char*, const char*> refusals[] = {{"TheADMIN", "NICKNAME_POPUP03"},
                                                            {"운영자1", "NICKNAME_POPUP03"},
                                                            {"Regular", "NICKNAME_POPUP01"},
                                                            {"X", "NICKNAME_POPUP04"}};
    for (const auto& [nickname, key] : refusals) {
        Enter(nickname);
        CloseAlert("NICKNAME_POPUP05", nickname);
        CloseAlert(key);
        EXPECT_EQ(pilot->Text("NicknamePopupView.input"), nickname);
    }
    // Four names were confirmed but two commands went out, so the other two were turned down
    // before the server was asked.
    EXPECT_EQ(Requests("RegisterNickname"), 2);

    // Back must not get the player past the nickname.
    pilot->Back();
    EXPECT_THAT(pilot->Popups(), ElementsAre("TitleView", "NicknamePopupView"));
    Register("Marlow");
}

TEST_F(Login, TheButtonsOutlastFailedTries)
{
    LaunchSignedOut();
    Refuse("check.php");
    Tap("TitleView.guestLoginBtn");
    Tap("GuestLoginVIew.buttonCorv");
    CloseAlert("ERROR_NETWORK_CONNECT_HEADER");
    // An empty request matches nothing in the fault hook, so this ends the refusal.
    Refuse({});

    // These three results bring up no alert. The half second gives a wrong one time to appear, and
    // the next round needs the login button to work again.
    for (const int code : {CorvResult::CANCELED, CorvResult::IN_PROGRESS, CorvResult::INVALID_SESSION}) {
        Sdk().Fail("Auth.login", code);
        LogInAsGuest();
        pilot->Seconds(0.5);
        EXPECT_THAT(pilot->Popups(), ElementsAre("TitleView")) << code;
    }
    LogInAsGuest();
    Do("until NicknamePopupView \n seconds 1");
    // The one request belongs to the last try; the failed ones stopped at the SDK.
    EXPECT_EQ(Requests("Login"), 1);
    EXPECT_FALSE(IsShown("TitleView.corvLoginBtn"));
}

TEST_F(Login, TheSdkSaysWhichButtonsAreShown)
{
    // The member button is there for both types, so it serves as the sign that the buttons are
    // laid out; the guest button depends on the type.
    for (const auto& [type, offersGuest] : {std::pair{"ACCOUNT", false}, std::pair{"SELECT", true}}) {
        Launch({.player = Regular()});
        AnswerInstead("getLoginType", type);
        Do("until TitleView.corvLoginBtn");
        EXPECT_EQ(IsShown("TitleView.guestLoginBtn"), offersGuest) << type;
    }
}

TEST_F(Login, AMembersProfileIsTriedThreeTimes)
{
    LaunchSignedOut();
    // Three failures use up all the tries and end in a quit. Two, as after the relaunch below,
    // leave the third try to succeed.
    Sdk().Fail("SocialCorv.getMyProfile", CorvResult::NETWORK, 3);
    Tap("TitleView.corvLoginBtn");
    CloseAlert("ERROR_DATA_DES");
    EXPECT_TRUE(HasQuit());

    Relaunch();
    Sdk().Fail("SocialCorv.getMyProfile", CorvResult::NETWORK, 2);
    Register("Member");
    EXPECT_THAT(CharController::ProfileImage(), testing::StartsWith("https://"));
    EXPECT_NE(ConfigManager::Instance().corvID, "Guest");

    // The editor asks for no profile.
    Launch({.settings = Json::Object({{"platform", "editor"}})});
    Do("until TitleView.startBtn");
    EXPECT_EQ(ConfigManager::Instance().corvID, "1");
    EXPECT_EQ(CharController::ProfileImage(), "");
}

TEST_F(Login, AGuestWhoseDeviceKnowsAMemberChoosesBetweenThem)
{
    LaunchSignedOut();
    Tap("TitleView.corvLoginBtn");
    Register("Member");

    Relaunch();
    // A second account, so that the nickname at the end tells which of the two the OK button
    // chose: "Member", not "Regular".
    Sdk().Remember(pilot->GetGame().Server()->AddPlayer(Regular()));
    AnswerInstead("getLoginType", "ACCOUNT");
    Tap("TitleView.corvLoginBtn");
    Tap("SdkDialog.okButton");
    Do("until TitleView.startBtn");
    EXPECT_EQ(CharController().Nickname(), "Member");
}

TEST_F(Login, AnIdThatIsNoNumberIsAFailureOfTheSdk)
{
    // The first has a letter after its digits; the second is one more than a 32-bit int can hold.
    for (const char* vid : {"12x", "2147483648"}) {
        Launch({.player = Regular()});
        AnswerInstead("getAccount", Json::Object({{"vid", vid}}));
        CloseAlert("ERROR_CORV_DES");
        EXPECT_TRUE(HasQuit());
        EXPECT_EQ(Requests("Login"), 0);
    }
}

TEST_F(Login, ARefusalStopsTheFlowUntilTheTitleStartsOver)
{
    Launch({.player = Regular()});
    for (const char* command : {"Login", "GetUserInfo"}) {
        SCOPED_TRACE(command);
        // The reset button starts the title over within the same launch, so the count carries on.
        // In the second round this shows that the refused Login kept GetUserInfo from being sent.
        EXPECT_EQ(Requests("GetUserInfo"), 0);
        Refuse(command);
        Do("until NetworkAlertPopUp.resetButton \n seconds 1");
        EXPECT_THAT(pilot->Popups(), ElementsAre("TitleView", "NetworkAlertPopUp"));
        EXPECT_FALSE(IsShown("TitleView.startBtn"));
        Do("tap NetworkAlertPopUp.resetButton \n until TitleView.brovikSplash");
    }
    Refuse({});
    EnterTown();
}

TEST_F(Login, AnAccountWithoutDataStillGetsTheStartButton)
{
    Launch({.player = Regular()});
    // Unlike the refusal with the default code in the test above, this code does not stop the
    // flow: the nickname stays empty and the town still opens.
    Refuse("GetUserInfo", NetErrorCode::USER_DATA_NOT_EXIST);
    Do("until TitleView.startBtn");
    EXPECT_EQ(CharController().Nickname(), "");
    Do("tap TitleView.startBtn \n until scene TownScene \n seconds 2");
}

} // namespace
