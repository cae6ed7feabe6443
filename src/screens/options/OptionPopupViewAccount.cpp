// The options' account tab: linking a guest to a platform account, logging out, and the platform's own pages.

#include "corv/Logger.h"
#include "corv/SocialCorv.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/popups/Alerts.h"
#include "gamestate/artifacts/ArtifactManager.h"
#include "gamestate/common/Lookup.h"
#include "gamestate/dungeon/DungeonManager.h"
#include "gamestate/dungeon/IngameDungeonContoller.h"
#include "gamestate/forge/ForgeManager.h"
#include "gamestate/inventory/InventoryController.h"
#include "gamestate/merchant/CharController.h"
#include "gamestate/quests/QuestManager.h"
#include "gamestate/shop/ShopManager.h"
#include "screens/options/OptionPopupView.h"
#include "serverlink/Connectivity.h"
#include "serverlink/NetTask.h"

namespace {

// What the SDK's account choice shows of one account.
Json SelectionData(const std::string& vid, const std::string& name, int hpLevel, int crystals)
{
    // Both accounts pass through here, so the choice shows them under the same keys: an id beside
    // a "data" object with name, level and crystals.
    return Json::Object(
        {{"vid", vid}, {"data", Json::Object({{"Name", name}, {"HP Level", hpLevel}, {"Crystal", crystals}})}});
}

Json CurrentSelectionData(const std::string& vid)
{
    // The current player's values are in the game's own state already, so no request is needed for
    // this side.
    const CharController merchant;
    return SelectionData(vid, merchant.Nickname(), merchant.HPLevel(), InventoryController().Gem().Count());
}

Json OtherSelectionData(const std::string& vid, const GetExistingUserInfoResData& player)
{
    // A player without a crystal entry among the assets gives null here, which is shown as 0.
    const AssetNetData* crystals = FindBy(player.assetDataGroup, TypeCurrency::Crystal, &AssetNetData::id);
    return SelectionData(vid, player.userData.nickname, player.userData.hp_level, crystals ? crystals->count : 0);
}

void GetExistingUserInfoTask(std::int64_t vid, Action<const GetExistingUserInfoResPacket&> onSuccess)
{
    GetExistingUserInfoReqPacket request;
    // The server takes the id as a number while the SDK's accounts carry it as text, hence the
    // parsing in selectLogin.
    request.requestData.corvVid = vid;
    NetTask<GetExistingUserInfoReqPacket, GetExistingUserInfoResPacket>().Request(request, std::move(onSuccess));
}

void ShowAccountFailure(std::string_view alertPath)
{
    // The text is the same for each account failure; callers choose only the alert that shows it.
    ShowAlert(alertPath, "ERROR_CORV_DES", "ERROR_CORV_HEADER");
}

} // namespace

void OptionPopupView::BindAccountButtons()
{
    corvLoginButton->onClick.Set(Bind(&OptionPopupView::OnCorvLogin));
    corvLogoutButton->onClick.Set(Bind(&OptionPopupView::OnCorvLogout));
    corvTermsButton->onClick.Set(Bind(&OptionPopupView::OnCorvTerm));
    corvInquiryButton->onClick.Set(Bind(&OptionPopupView::OnCorvInquiry));
    corvButton->onClick.Set(Bind(&OptionPopupView::OnCorv));
}

void OptionPopupView::ShowAccount()
{
    labelNickname->SetText(CharController().Nickname());
    // The last closing may have cut a logout's connection check short.
    if (IsPhone())
        corvLogoutButton->SetEnabled(true);
    // An account without a uid is a guest's.
    const bool isMember = !corv::Auth::getAccount().uid.empty();
    ShowAccountButtons(isMember);
    // The invitation leads to the same OnCorvLogin as the login button, so both ways share one
    // callback.
    if (!isMember)
        CommonAlertPopUp::Create(AlertPath::BasicPopUp, TextOf("CORVLOGIN_ALERT_POPUP02_TEXT01"),
                                 TextOf("CORVLOGIN_ALERT_POPUP02_HEADER"), {}, Bind(&OptionPopupView::OnCorvLogin),
                                 "CORVLOGIN_ALERT_BTN03", "CORVLOGIN_ALERT_BTN04");
}

void OptionPopupView::ShowAccountButtons(bool isMember)
{
    // Login and its reward note are for guests, logout and the profile page for members. Terms and
    // inquiry are left alone, as they serve both.
    corvLoginButton->SetActive(!isMember);
    corvRewardObject->SetActive(!isMember);
    corvLogoutButton->SetActive(isMember);
    corvButton->SetActive(isMember);
}

void OptionPopupView::OnChangeTitleScene()
{
    // Kept in seconds of Time::Real, the clock that DailyRewardView's countdown compares its reset
    // time with.
    CharManager::Instance().TimerSinceReset = static_cast<float>(Time::Real());
    // Must be done before the title loads, so that the next login does not begin with this
    // player's data.
    InitializeManagers();
    // No login puts these two right: a guest brings no picture, and the page is left over from this player's last run.
    CharController::SetProfileImage({});
    IngameDungeonContoller::SetTownType(ReturnTownType::Default);
    LeaveForTitle();
}

void OptionPopupView::InitializeManagers()
{
    // These managers are shared instances that do not end with the popup. A new manager that holds
    // a player's state needs its line here as well, or that state passes on to the next account.
    CharManager::Instance().Initialize();
    ArtifactManager::Instance().Initialize();
    ShopManager::Instance().Initialize();
    DungeonManager::Instance().Initialize();
    ForgeManager::Instance().Initialize();
    InventoryManager::Instance().Initialize();
    QuestManager::Instance().Initialize();
}

void OptionPopupView::OnCorvLogin()
{
    // Keeps a second press from starting another login while the SDK is busy with the first.
    corvLoginButton->SetEnabled(false);
    corv::Auth::login(corv::LoginType::ACCOUNT, Bind(&OptionPopupView::onAuthLoginCB));
}

void OptionPopupView::onAuthLoginCB(const corv::ResultAPI& result, corv::LoginType loginType,
                                    const corv::Account& currentAccount, const corv::Account& usedAccount)
{
    // A cancel is not reported as a failure: it passes this check, gets the button back and stops
    // at the next one.
    if (!result.isSuccess() && result.errorCode != CorvResult::CANCELED) {
        ShowAccountFailure(AlertPath::CommonAlert);
        return;
    }
    corvLoginButton->SetEnabled(true);
    if (!result.isSuccess())
        return;

    // SELECT means that a choice between two accounts is still due, so the player keeps the
    // guest's buttons until an ACCOUNT answer comes.
    ShowAccountButtons(loginType == corv::LoginType::ACCOUNT);
    // The choice that selectLogin offers reports to this same callback, so picking an account
    // there can end in this branch too.
    if (loginType == corv::LoginType::ACCOUNT)
        OnChangeTitleScene();
    else if (loginType == corv::LoginType::SELECT)
        selectLogin(currentAccount, usedAccount);
}

void OptionPopupView::selectLogin(const corv::Account& currentAccount, const corv::Account& usedAccount)
{
    // An id that is not a number cannot be asked about, so it ends in the alert before any request
    // is sent.
    const auto otherVid = ParseNumber<std::int64_t>(usedAccount.vid);
    if (!otherVid) {
        ShowAccountFailure(AlertPath::CommonAlert);
        return;
    }
    // The ids are copied because the accounts are only references, which need not outlive this
    // call, while the server answers later.
    const auto offerChoice = [this, current = currentAccount.vid,
                              other = usedAccount.vid](const GetExistingUserInfoResPacket& answer) {
        // The current side is read when the answer arrives, not when the request was sent.
        corv::Auth::showLoginSelection(CurrentSelectionData(current), OtherSelectionData(other, answer.returnData),
                                       Bind(&OptionPopupView::onAuthLoginCB));
    };
    GetExistingUserInfoTask(*otherVid, Bind(offerChoice));
}

void OptionPopupView::OnCorvLogout()
{
    corvLogoutButton->SetEnabled(false);
    if (IsPhone())
        StartRoutine(CorvLogout());
}

Routine OptionPopupView::CorvLogout()
{
    // Lives in the coroutine's frame, so the pointer to it stays valid while the check is awaited.
    bool isConnected = false;
    // The SDK is asked to log out only once a connection is confirmed. Without one its callback
    // never comes, so the alert's own handler enables the button again.
    co_await CheckConnection(&isConnected);
    if (isConnected)
        corv::Auth::logout(Bind(&OptionPopupView::onAuthLogoutCB));
    else
        ShowAlert(AlertPath::BasicAlert, "ERROR_NETWORK_CONNECT_HEADER", {},
                  Bind([this] { corvLogoutButton->SetEnabled(true); }));
}

void OptionPopupView::onAuthLogoutCB(const corv::ResultAPI& result)
{
    corv::Logger::logCallback("OptionPopupView.onAuthLogoutCB", result);
    // Comes before the branch, so that the button is usable after success and failure alike.
    corvLogoutButton->SetEnabled(true);
    if (result.isSuccess())
        OnChangeTitleScene();
    else
        ShowAccountFailure(AlertPath::BasicAlert);
}

void OptionPopupView::OnCorvTerm()
{
    corvTermsButton->SetEnabled(false);
    corv::Auth::showTerms(Bind(&OptionPopupView::onAuthShowTermsCB));
}

void OptionPopupView::onAuthShowTermsCB(const corv::ResultAPI& result)
{
    // The result is only logged; either way the button comes back.
    corv::Logger::logCallback("OptionPopupView.onAuthShowTermsCB", result);
    corvTermsButton->SetEnabled(true);
}

void OptionPopupView::OnCorv()
{
    ShowCorvDialog(corv::CorvDialogType::USER, *corvButton);
}

void OptionPopupView::OnCorvInquiry()
{
    ShowCorvDialog(corv::CorvDialogType::INQUIRY, *corvInquiryButton);
}

// Serves both of the platform's dialogs. The caller passes its button, so that only the pressed
// one is disabled.
void OptionPopupView::ShowCorvDialog(corv::CorvDialogType type, Button& pressed)
{
    pressed.SetEnabled(false);
    corv::SocialCorv::showCorvDialog(type, ToText(ConfigManager::Instance().CorvVid),
                                     Bind(&OptionPopupView::onShowCorvDialogCB));
}

void OptionPopupView::onShowCorvDialogCB(const corv::ResultAPI& result)
{
    corv::Logger::logCallback("OptionPopupView.onShowCorvDialogCB", result);
    // The callback is not told which dialog has ended, so it enables the buttons of both.
    corvInquiryButton->SetEnabled(true);
    corvButton->SetEnabled(true);
}
