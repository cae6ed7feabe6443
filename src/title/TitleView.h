#pragma once

// The title scene's view, which takes the game from launch to the town: splashes, the platform SDK, the content update
// (TitleView.cpp), then the logins and the player's data (TitleViewLogin.cpp). Each step starts its work, waits for a
// flag that an answer sets, and starts the next. A step that has failed goes on waiting behind its alert.

#include "corv/Auth.h"
#include "corv/IAP.h"
#include "corv/Promotion.h"
#include "foundation/popups/MonoPopupBehaviour.h"
#include "serverlink/packets/LoginPackets.h"

#include <optional>

class DLCDownloader;
class Label;
class Slider;

class TitleView : public MonoPopupBehaviour {
    COMPONENT(TitleView, MonoPopupBehaviour)

public:
    void OnCreate() override;
    void OnStart() override;
    // Leaves out the base's, so the back key does not close the title.
    void OnUpdate() override;

private:
    Routine PlayGoogleSplash();
    Routine PlayBrovikSplash();

    Routine CorvInitialize();
    void onAuthInitializeCB(const corv::ResultAPI& result, const corv::AuthInitResult& initResult);
    void onEngagementCB(const corv::ResultAPI& /*result*/, corv::EngagementEventType /*type*/, const Json& /*data*/) {}
    void onIAPMarketInfoCB(const corv::ResultAPI& result, const std::vector<corv::IAPType>& iapTypeList);
    Routine ShowNotice();
    void onAuthMaintenanceCB(const corv::ResultAPI& result, const corv::AuthMaintenanceInfo& info);

    Routine GetCdnInfoTask();
    void GetCdnOnSuccess(const GetCdnInfoResPacket& answer);
    void GetCdnOnFail(const ResponseResult& result);
    void CompleteVersionFileDownload();
    void ExceptionDownload(const std::string& failure);
    void ConfirmUpdatePopUp();
    void QuitOrStay();
    void ShowProgressBars(bool shown);

    void GoLoginTask();
    void StartLogin();
    Routine ShowLogin();
    void ShowLoginButtons(bool guest, bool account);
    void OnButtonGuestLogin();
    void GuestLogin();
    void OnButtonCorvLogin();
    Routine CorvLogin();
    void onAuthLoginCB(const corv::ResultAPI& result, corv::LoginType loginType, const corv::Account& currentAccount,
                       const corv::Account& usedAccount);
    void selectLogin(const corv::Account& currentAccount, const corv::Account& usedAccount);
    Routine GetCorvProfile();

    Routine LoginTask();
    void LoginOnSuccess(const LoginResPacket& answer);
    void LoginOnFail(const ResponseResult& result);
    Routine ShowNicknamePopup();
    Routine GetUserInfoTask();
    void onPromotionViewCB(const corv::ResultAPI& result, corv::PromotionEventType type,
                           const corv::OfferwallReward& reward);

    void StartBtn();
    void OnMoveTown();
    Routine MoveTown();

    // The editor has no platform SDK to start or to log in to.
    static bool IsEditor();
    // The alerts after which the game cannot go on: closing them quits.
    static void ShowSdkFailure();
    static void ShowDataFailure();
    // Its button restarts the game at the title.
    static void ShowServerFailure();

    Ref<Object> brovikSplash;
    Ref<Object> titleObject;
    Ref<Object> UpdateConfirm;
    Ref<Button> startBtn;
    Ref<Button> guestLoginBtn;
    Ref<Button> corvLoginBtn;
    Ref<Slider> downProgress;
    Ref<Slider> downProgressCount;
    Ref<Label> downLabel;
    Ref<Label> downCountLabel;
    Ref<Label> labelVersion;
    Ref<Object> panelBlack;
    // The pattern of the session watcher.
    Ref<Object> sessionExpire;
    Ref<Object> panelGuestLogin;
    Ref<Label> labelLoadDesc;
    Ref<DLCDownloader> downloader;

    std::optional<corv::AuthInitResult> authInitResult;
    std::string cdnURL;
    bool isDLCDownload = false;
    bool isCorvInitialized = false;
    bool isShownNotice = false;
    bool isCdnInfoComplete = false;
    bool isCorvLoginComplete = false;
    bool isGameServerLoginComplete = false;
    bool isNicknameExist = false;
    bool isNicknameComplete = false;
    bool isGetUserInfoComplete = false;
};
