/*
 * Runs the title from the splashes through the SDK's start, the maintenance notice and the content
 * version check to an optional download, and ends at GoLoginTask. Each coroutine starts the next
 * one as its last act, and the flags and cdnURL carry the answers from callbacks back to the
 * coroutine that waits. From the version file on, control passes through the downloader's
 * callbacks and the update popup instead of flags. The editor skips the SDK calls but still asks
 * the server for the content's address.
 */
#include "title/TitleView.h"

#include "corv/CORVPluginBridge.h"
#include "corv/Configuration.h"
#include "corv/Logger.h"
#include "engine/Application.h"
#include "engine/render/Movie.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/PlayerOption.h"
#include "foundation/popups/Alerts.h"
#include "foundation/popups/ExitDialog.h"
#include "foundation/seal/NetCrypt.h"
#include "foundation/updater/DLCDownloader.h"
#include "serverlink/Connectivity.h"
#include "serverlink/NetTask.h"
#include "serverlink/alerts/NetworkAlertPopUp.h"
#include "serverlink/queue/NetTaskManager.h"

namespace {

constexpr std::string_view SplashMovie = "Google_Splash_Screen_horizontal.mp4";
constexpr double MakerSplashSeconds = 2.5;

// A plain function, so that the alerts and the exit dialog can take it as their action.
void Quit()
{
    Application::Instance().Quit();
}

// Counted in whole kilobytes.
float Megabytes(std::int64_t bytes)
{
    // The shift drops a remainder below 1024 bytes, and the cast keeps the division fractional:
    // 1,572,864 bytes become 1536 kilobytes, then 1.5.
    return static_cast<float>(bytes >> 10) / 1024;
}

} // namespace

DEFINE_COMPONENT(TitleView, brovikSplash, titleObject, UpdateConfirm, startBtn, guestLoginBtn, corvLoginBtn,
                 downProgress, downProgressCount, downLabel, downCountLabel, labelVersion, panelBlack, sessionExpire,
                 panelGuestLogin, labelLoadDesc, downloader)

void TitleView::OnCreate()
{
    Base::OnCreate();
    PlayerOption::Load();

    ShowProgressBars(false);
    UpdateConfirm->SetActive(false);
    startBtn->onClick.Add(Bind(&TitleView::StartBtn));
    guestLoginBtn->onClick.Add(Bind(&TitleView::OnButtonGuestLogin));
    corvLoginBtn->onClick.Add(Bind(&TitleView::OnButtonCorvLogin));
    // Stays hidden until GetUserInfoTask has its answer, so the player cannot leave for the town
    // before that.
    startBtn->SetActive(false);
    ShowLoginButtons(false, false);

    corv::CORVPluginBridge::InitPlugin();
    NetCrypt::MakeKey();
    // Making the configuration sets the frame rate.
    ConfigManager::Instance();
}

void TitleView::OnStart()
{
    Time::SetScale(1);
    // Hidden behind the splashes; ShowNotice brings it back.
    titleObject->SetActive(false);
    StartRoutine(PlayGoogleSplash());
}

void TitleView::OnUpdate()
{
    // Set when the player accepts the update, and not cleared afterwards, so the labels are
    // refreshed on every frame from then on.
    if (!isDLCDownload)
        return;
    const HttpWebFileDownloader& file = *downloader->fileDownloader;
    // One bar and label follow the bytes of a single file, the other pair the number of files:
    // "1.50MB / 3.00MB" beside "2 / 7".
    downProgress->SetValue(file.Progress());
    downLabel->SetText(Format("{0:N2}MB / {1:N2}MB", Megabytes(file.BytesReceived()), Megabytes(file.Length())));
    downProgressCount->SetValue(downloader->FileProgress());
    downCountLabel->SetText(Format("{0} / {1}", downloader->FileReceived(), downloader->FileCount()));
}

Routine TitleView::PlayGoogleSplash()
{
    Routine movie = PlayMovie(std::string(SplashMovie), Color{1, 1, 1, 1});
    co_await std::move(movie);
    co_await EndOfFrame();
    StartRoutine(PlayBrovikSplash());
}

Routine TitleView::PlayBrovikSplash()
{
    brovikSplash->SetActive(true);
    co_await Seconds(MakerSplashSeconds);
    brovikSplash->SetActive(false);
    StartRoutine(CorvInitialize());
}

Routine TitleView::CorvInitialize()
{
    // Cleared before the SDK is called. Clearing it later could wipe out an answer that had
    // already come, and the wait below would not end.
    isCorvInitialized = false;
    if (IsEditor()) {
        co_await NextFrame();
        StartRoutine(ShowNotice());
        co_return;
    }

    bool isConnected = false;
    co_await CheckConnection(&isConnected);
    if (!isConnected) {
        // Closing the alert runs this step again from the top, as often as the connection fails.
        // This run ends here, so it does not wait beside the new one.
        ShowAlert(AlertPath::CommonAlert, "ERROR_TEMPORARY", {}, Bind([this] {
                      StopAllRoutines();
                      StartRoutine(CorvInitialize());
                  }));
        co_return;
    }

    corv::Configuration::setAppId(ConfigManager::BundleID());
    corv::Configuration::setServerId("GLOBAL");
    corv::Configuration::setGameLanguage(PlayerOption::GetOption(PlayerOption::Option::Lang));
    corv::Configuration::setUseLog(false);
    corv::Auth::initialize(Bind(&TitleView::onAuthInitializeCB), Bind(&TitleView::onEngagementCB));
    co_await Until([this] { return isCorvInitialized; });
    StartRoutine(ShowNotice());
}

void TitleView::onAuthInitializeCB(const corv::ResultAPI& result, const corv::AuthInitResult& initResult)
{
    corv::Logger::logCallback("TitleView.onAuthInitializeCB", result);
    if (!result.isSuccess()) {
        ShowSdkFailure();
        return;
    }
    // Stored before the flag goes up, because ShowLogin takes an empty authInitResult as an SDK
    // that has not started.
    authInitResult = initResult;
    // The flow does not wait for the market: its answer is only logged, and a failure there does
    // not stop the title.
    corv::IAP::initialize(Bind(&TitleView::onIAPMarketInfoCB));
    isCorvInitialized = true;
}

void TitleView::onIAPMarketInfoCB(const corv::ResultAPI& result, const std::vector<corv::IAPType>& iapTypeList)
{
    corv::Logger::logCallback("TitleView.onIAPMarketInfoCB", result);
    if (!result.isSuccess())
        return;
    corv::Logger::log("iapTypeList = \n");
    for (const corv::IAPType market : iapTypeList)
        corv::Logger::log(std::string(EnumName(market)) + "\n");
}

Routine TitleView::ShowNotice()
{
    isShownNotice = false;
    titleObject->SetActive(true);
    labelLoadDesc->SetText("Notice");
    if (IsEditor()) {
        co_await NextFrame();
    } else {
        // The indicator raised here is taken down in onAuthMaintenanceCB, whether the check
        // succeeds or fails.
        NetTaskManager::ShowLoadingIndicator(true);
        corv::Auth::checkMaintenance(true, Bind(&TitleView::onAuthMaintenanceCB));
        co_await Until([this] { return isShownNotice; });
    }
    StartRoutine(GetCdnInfoTask());
}

void TitleView::onAuthMaintenanceCB(const corv::ResultAPI& result, const corv::AuthMaintenanceInfo& /*info*/)
{
    corv::Logger::logCallback("TitleView.onAuthMaintenanceCB", result);
    NetTaskManager::ShowLoadingIndicator(false);
    if (result.isSuccess())
        isShownNotice = true;
    else
        ShowSdkFailure();
}

Routine TitleView::GetCdnInfoTask()
{
    labelLoadDesc->SetText("Patch version");
    isCdnInfoComplete = false;
    GetCdnInfoReqPacket packet;
    packet.requestData.gameVersion = ConfigManager::GameVersion;
    NetTask<GetCdnInfoReqPacket, GetCdnInfoResPacket>().Request(packet, Bind(&TitleView::GetCdnOnSuccess),
                                                                Bind(&TitleView::GetCdnOnFail));
    // The address is read only after this wait, since GetCdnOnSuccess fills cdnURL before it
    // raises the flag.
    co_await Until([this] { return isCdnInfoComplete; });
    StartRoutine(downloader->GetDLCVersion(Bind(&TitleView::CompleteVersionFileDownload),
                                           Bind(&TitleView::ExceptionDownload), cdnURL));
}

void TitleView::GetCdnOnSuccess(const GetCdnInfoResPacket& answer)
{
    const GetCdnInfoResData& content = answer.returnData;
    // Joining as paths adds a separator only where the url does not end in one: "cdn/game" and
    // "12" give "cdn/game/12".
    cdnURL = (std::filesystem::path(content.url) / content.version).string();
    isCdnInfoComplete = true;
    labelVersion->SetText(Format("v {0} {1}", ConfigManager::GameVersion, content.version));
    labelVersion->SetActive(true);
}

void TitleView::GetCdnOnFail(const ResponseResult& /*result*/)
{
    ShowServerFailure();
}

void TitleView::CompleteVersionFileDownload()
{
    labelLoadDesc->SetText("Check version");
    ShowProgressBars(true);
    // Content that is up to date goes straight to the login, whose first step hides the bars
    // again. Otherwise nothing is downloaded until the player agrees in the popup.
    if (downloader->IsSameVersion()) {
        GoLoginTask();
        return;
    }
    downloader->DLCFileCount();
    UpdateConfirm->SetActive(true);
    UpdateConfirm->Get<UpdatePopUpView>()->SetInfo(static_cast<float>(downloader->AllFileSize()),
                                                   Bind(&TitleView::ConfirmUpdatePopUp), Bind(&TitleView::QuitOrStay));
}

void TitleView::ExceptionDownload(const std::string& /*failure*/)
{
    ShowDataFailure();
}

void TitleView::ConfirmUpdatePopUp()
{
    labelLoadDesc->SetText("Download");
    // From here OnUpdate draws the progress. GoLoginTask is the download's completion action, so
    // both branches of the version check meet there.
    isDLCDownload = true;
    StartRoutine(downloader->DLCDownload(Bind(&TitleView::GoLoginTask)));
}

void TitleView::QuitOrStay()
{
    // The update cannot be skipped: refusing it leads to the exit dialog and not to the login.
    ShowExitDialog(Quit);
}

void TitleView::ShowProgressBars(bool shown)
{
    downProgress->SetActive(shown);
    downProgressCount->SetActive(shown);
}

bool TitleView::IsEditor()
{
    return Platform::Instance().kind == PlatformKind::Editor;
}

void TitleView::ShowSdkFailure()
{
    ShowAlert(AlertPath::CommonAlert, "ERROR_CORV_DES", "ERROR_CORV_HEADER", Quit);
}

void TitleView::ShowDataFailure()
{
    ShowAlert(AlertPath::CommonAlert, "ERROR_DATA_DES", "ERROR_DATA_HEADER", Quit);
}

void TitleView::ShowServerFailure()
{
    NetworkAlertPopUp::Create(NetworkAlertPopUp::Path, TextOf("ERROR_DATA_DES"), TextOf("ERROR_DATA_HEADER"), Quit);
}
