// The second half of the title's flow: from content that is up to date to the town.

#include "corv/Configuration.h"
#include "corv/Logger.h"
#include "corv/SocialCorv.h"
#include "engine/ui/Label.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/PlayerOption.h"
#include "foundation/popups/Alerts.h"
#include "foundation/resources/MVResource.h"
#include "foundation/scenes/MVSceneManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/Tables.h"
#include "gamestate/merchant/CharController.h"
#include "gamestate/shop/ShopManager.h"
#include "screens/post/DailyRewardView.h"
#include "serverlink/Connectivity.h"
#include "serverlink/NetTask.h"
#include "serverlink/queue/NetTaskManager.h"
#include "title/GuestLoginVIew.h"
#include "title/NicknamePopupView.h"
#include "title/TitleView.h"

namespace {

// How often GetCorvProfile asks before it gives up with the data alert.
constexpr int ProfileTries = 3;

// Shared by GetCorvProfile and its listener. The flag is separate from the list because an answer
// may arrive without a profile, and the wait has to end then too.
struct ProfileAnswer {
    bool hasArrived = false;
    std::vector<corv::ProfileCorv> profiles; // none after a failure
};

// What the SDK's account choice shows of one account.
Json SelectionData(const corv::Account& account, const char* name, int level)
{
    return Json::Object({{"vid", account.vid}, {"data", Json::Object({{"Name", name}, {"Level", level}})}});
}

// An id that the account lacks counts as 0.
std::optional<int> IdNumber(std::string_view id)
{
    // Keeps a missing id apart from a malformed one: "" gives 0, "12" gives 12, and "abc" gives no
    // value, which makes LoginDataOf reject the account.
    return id.empty() ? 0 : ParseNumber<int>(id);
}

// Nothing for an account with an id that is no 32-bit number.
std::optional<LoginReqData> LoginDataOf(const corv::Account& account)
{
    const std::optional<int> vid = IdNumber(account.vid);
    const std::optional<int> uid = IdNumber(account.uid);
    const std::optional<int> did = IdNumber(account.did);
    if (!vid || !uid || !did)
        return std::nullopt;
    // The ids can be read here because the check above has returned if one of them was missing.
    // The named fields have to stay in the order in which LoginReqData declares them, or this does
    // not compile. Only the REAL zone sends "dist"; every other zone sends "dev".
    return LoginReqData{.corvVid = *vid,
                        .corvUid = *uid,
                        .corvDid = *did,
                        .corvSessionKey = account.accessToken,
                        .appId = ConfigManager::AppID(),
                        .appVer = ConfigManager::GameVersion,
                        .country = *ConfigManager::Country,
                        .language = PlayerOption::GetOption(PlayerOption::Option::Lang),
                        .osVer = ConfigManager::OSVersion(),
                        .deviceName = ConfigManager::DeviceModel(),
                        .pushToken = ConfigManager::PushToken,
                        .bundleType = corv::Configuration::getZone() == corv::ZoneType::REAL ? "dist" : "dev"};
}

} // namespace

// Reached both when the content was already current and when a download has finished. The texts
// and game tables are loaded here and not earlier, so that they come from the content just checked
// or fetched. The login starts only if the game tables load.
void TitleView::GoLoginTask()
{
    labelLoadDesc->SetText("Complete");
    MV::Language::TextLoader::SetLanguage(PlayerOption::GetOption(PlayerOption::Option::Lang));
    MV::Language::TextLoader::LoadCSVTable();
    ShowProgressBars(false);
    SoundManager::Instance().BGMSoundOff();
    SoundManager::Instance().EffectSoundOff();
    // A damaged table has raised its own alert, and the next start fetches it again.
    if (MV::Table::LoadGameTables())
        StartLogin();
}

void TitleView::StartLogin()
{
    // Restarted by name, because onAuthLoginCB calls this while an earlier ShowLogin may still be
    // waiting. Two waiting runs would both see isCorvLoginComplete go up, and each would go on to
    // log in to the game server.
    RestartRoutine("ShowLogin", ShowLogin());
}

Routine TitleView::ShowLogin()
{
    labelLoadDesc->SetText("Corv login");
    SoundManager::Instance().BGMSoundPlay("Sound/BGM/BGM_Title");
    isCorvLoginComplete = false;

    if (IsEditor()) {
        co_await NextFrame();
    } else if (!authInitResult) {
        ShowSdkFailure();
        co_return;
    } else {
        // AUTO logs in without a tap. For the other types the account button is shown, and the
        // guest button beside it unless the type is ACCOUNT.
        const corv::LoginType type = corv::Auth::getLoginType();
        if (type == corv::LoginType::AUTO)
            corv::Auth::login(type, Bind(&TitleView::onAuthLoginCB));
        else
            ShowLoginButtons(type != corv::LoginType::ACCOUNT, true);
        // The flag goes up in onAuthLoginCB and not at a tap, so a cancelled login leaves this
        // waiting with the buttons still on screen for another try.
        co_await Until([this] { return isCorvLoginComplete; });
    }

    ShopManager::Instance().GetShopInfo();
    const corv::Account account = corv::Auth::getAccount();
    // An account without a uid skips the profile and uses its vid as corvID; with a uid,
    // GetCorvProfile supplies corvID and the country before LoginTask runs.
    if (account.uid.empty()) {
        ConfigManager::Instance().corvID = account.vid;
        StartRoutine(LoginTask());
    } else {
        StartRoutine(GetCorvProfile());
    }
}

void TitleView::ShowLoginButtons(bool guest, bool account)
{
    guestLoginBtn->SetActive(guest);
    corvLoginBtn->SetActive(account);
}

void TitleView::OnButtonGuestLogin()
{
    panelGuestLogin->SetActive(true);
    // The panel offers both ways on: the first action switches to the account login, the second
    // goes ahead as a guest.
    panelGuestLogin->Get<GuestLoginVIew>()->SetUI(Bind(&TitleView::OnButtonCorvLogin), Bind(&TitleView::GuestLogin));
}

void TitleView::GuestLogin()
{
    // Taken down by onAuthLoginCB, which does so before it looks at the result.
    NetTaskManager::ShowLoadingIndicator(true);
    corv::Auth::login(corv::LoginType::GUEST, Bind(&TitleView::onAuthLoginCB));
}

void TitleView::OnButtonCorvLogin()
{
    // The buttons can be tapped again while a slow connection is being checked.
    RestartRoutine("CorvLogin", CorvLogin());
}

Routine TitleView::CorvLogin()
{
    bool isConnected = false;
    co_await CheckConnection(&isConnected);
    if (!isConnected) {
        // The routine ends with the login buttons unchanged, so the player can tap again. The
        // loading indicator is raised only after this check, so there is none to take down here.
        ShowAlert(AlertPath::BasicAlert, "ERROR_NETWORK_CONNECT_HEADER");
        co_return;
    }
    NetTaskManager::ShowLoadingIndicator(true);
    corv::Auth::login(corv::LoginType::ACCOUNT, Bind(&TitleView::onAuthLoginCB));
}

void TitleView::onAuthLoginCB(const corv::ResultAPI& result, corv::LoginType loginType,
                              const corv::Account& currentAccount, const corv::Account& usedAccount)
{
    corv::Logger::logCallback("TitleView.onAuthLoginCB", result);
    NetTaskManager::ShowLoadingIndicator(false);
    switch (result.errorCode) {
    case CorvResult::SUCCESS:
        // The login has succeeded but there are two accounts to choose from, so the flag stays
        // down until the choice comes back through this same callback.
        if (loginType == corv::LoginType::SELECT) {
            selectLogin(currentAccount, usedAccount);
        } else {
            ShowLoginButtons(false, false);
            isCorvLoginComplete = true;
        }
        break;
    // Begins the login again, and the SDK is asked anew for its login type.
    case CorvResult::INVALID_SESSION: StartLogin(); break;
    // Nothing to do: ShowLogin keeps waiting, and a later answer can still complete it.
    case CorvResult::CANCELED:
    case CorvResult::IN_PROGRESS: break;
    default: ShowSdkFailure();
    }
}

void TitleView::selectLogin(const corv::Account& currentAccount, const corv::Account& usedAccount)
{
    corv::Auth::showLoginSelection(SelectionData(currentAccount, "currentName", 10),
                                   SelectionData(usedAccount, "usedName", 11), Bind(&TitleView::onAuthLoginCB));
}

Routine TitleView::GetCorvProfile()
{
    labelLoadDesc->SetText("Corv profile");
    ConfigManager& config = ConfigManager::Instance();
    // The editor takes its ids from the configuration and a fixed country, and goes on without
    // asking the SDK.
    if (IsEditor()) {
        config.CorvVid = config.corvVIDInEditor;
        config.corvID = std::to_string(config.corvVIDInEditor);
        *ConfigManager::Country = "KR";
        StartRoutine(LoginTask());
        co_return;
    }

    // The tries run one after another, each with an answer of its own, so a late reply to one
    // cannot be taken for the next. A success without profiles counts as a failed try. If two
    // tries fail and the third brings a profile, the login goes on; if all three fail, the loop
    // ends at the data alert.
    for (int attempt = 0; attempt < ProfileTries; ++attempt) {
        // The listener may outlive this routine, so it shares the answer.
        const auto answer = std::make_shared<ProfileAnswer>();
        corv::SocialCorv::getMyProfile(
            [answer](const corv::ResultAPI& result, const std::vector<corv::ProfileCorv>& profiles) {
                // Set for a failure as well, or the wait below would not end and the next try
                // would not start.
                answer->hasArrived = true;
                if (result.isSuccess())
                    answer->profiles = profiles;
            });
        co_await Until([&answer] { return answer->hasArrived; });
        if (answer->profiles.empty())
            continue;

        // Refers into the shared answer, which the local pointer keeps alive until this try is
        // over.
        const corv::ProfileCorv& profile = answer->profiles.front();
        CharController::SetProfileImage(profile.profileImageUrl);
        // The picture loads in a routine of its own, and the login does not wait for it.
        StartRoutine(MVResource::LoadCorvProfileImage(CharController::ProfileImage(), {}));
        config.corvID = profile.identifier;
        *ConfigManager::Country = profile.country;
        StartRoutine(LoginTask());
        co_return;
    }
    ShowDataFailure();
}

Routine TitleView::LoginTask()
{
    labelLoadDesc->SetText("Game login");
    isGameServerLoginComplete = false;
    const std::optional<LoginReqData> data = LoginDataOf(corv::Auth::getAccount());
    // A malformed id stops the login here, before a request goes out or an id is stored.
    if (!data) {
        ShowSdkFailure();
        co_return;
    }

    *RequestPacket::staticVid = data->corvVid;
    ConfigManager::Instance().CorvVid = data->corvVid;
    LoginReqPacket packet;
    packet.requestData = *data;
    NetTask<LoginReqPacket, LoginResPacket>().Request(packet, Bind(&TitleView::LoginOnSuccess),
                                                      Bind(&TitleView::LoginOnFail));
    co_await Until([this] { return isGameServerLoginComplete; });
    StartRoutine(ShowNicknamePopup());
}

void TitleView::LoginOnSuccess(const LoginResPacket& answer)
{
    *RequestPacket::staticUserUid = answer.userUid;
    *RequestPacket::staticSessionKey = answer.sessionKey;
    *RequestPacket::staticSessionExpire = answer.returnData.sessionExpire;
    // The server sends a number: 0 makes ShowNicknamePopup ask for a name, and anything else skips
    // the popup.
    isNicknameExist = answer.returnData.isExistingNickname != 0;
    // The session watcher is created after the session's key and expiry are stored. The flag
    // follows last, so the waiting LoginTask goes on only when everything from the answer is in
    // place.
    Template::Of(*sessionExpire)->Instantiate();
    isGameServerLoginComplete = true;
}

void TitleView::LoginOnFail(const ResponseResult& /*result*/)
{
    ShowServerFailure();
}

Routine TitleView::ShowNicknamePopup()
{
    labelLoadDesc->SetText("Nickname");
    if (!isNicknameExist) {
        isNicknameComplete = false;
        // The popup's closing action raises the flag, which is cleared first so that an earlier
        // value cannot end the wait.
        Create(NicknamePopupView::Path, Bind([this] { isNicknameComplete = true; }));
        co_await Until([this] { return isNicknameComplete; });
    }
    StartRoutine(GetUserInfoTask());
}

Routine TitleView::GetUserInfoTask()
{
    labelLoadDesc->SetText("User infomation");
    isGetUserInfoComplete = false;
    // The flag goes up whether or not the data was found, so the start button appears in both
    // cases. The callback holds on to the title and not to the temporary controller.
    CharController().GetUserInfoTask(Bind([this](bool /*found*/) { isGetUserInfoComplete = true; }));
    co_await Until([this] { return isGetUserInfoComplete; });

    labelLoadDesc->SetText("");
    startBtn->SetActive(true);
    // Shown on top of a title that is already complete: its callback only logs, and the start
    // button does not depend on it.
    corv::Promotion::showPromotion(corv::PromotionType::BANNER, true, Bind(&TitleView::onPromotionViewCB));
}

void TitleView::onPromotionViewCB(const corv::ResultAPI& result, corv::PromotionEventType /*type*/,
                                  const corv::OfferwallReward& /*reward*/)
{
    corv::Logger::logCallback("TitleView.onPromotionViewCB", result);
}

void TitleView::StartBtn()
{
    PlayButtonSound();
    // A daily reward that is due comes first, and closing its view starts the move to the town;
    // otherwise the move starts at once.
    if (CharController().IsDailyReward())
        Create(DailyRewardView::Path, Bind(&TitleView::OnMoveTown));
    else
        OnMoveTown();
}

void TitleView::OnMoveTown()
{
    StartRoutine(MoveTown());
}

Routine TitleView::MoveTown()
{
    // The black panel is given a frame to appear before the scene change begins, so that it covers
    // the switch.
    panelBlack->SetActive(true);
    co_await NextFrame();
    MVSceneManager::Instance().ChangeScene(MVSceneManager::TownScene);
}
