#pragma once

#include "corv/ResultAPI.h"
#include "engine/core/Action.h"

// The SDK's start and its accounts: login, the choice between two accounts, logout, the terms and the maintenance
// notice. A call with a listener is answered on a later frame.

namespace corv {

enum class LoginType { GUEST, ACCOUNT, SELECT, AUTO };
ENUM_NAMES(LoginType, GUEST, ACCOUNT, SELECT, AUTO)

enum class EngagementEventType { START, END, EVENT, COUPON, IAP_UPDATED, REMOTE_PUSH, LOCAL_PUSH, AUTH_LOGIN };
ENUM_NAMES(EngagementEventType, START, END, EVENT, COUPON, IAP_UPDATED, REMOTE_PUSH, LOCAL_PUSH, AUTH_LOGIN)

enum class AuthMaintenanceActionType { OPEN_URL, EXIT, DONE };
ENUM_NAMES(AuthMaintenanceActionType, OPEN_URL, EXIT, DONE)

struct Account {
    std::string vid;         // the account
    std::string uid;         // the member, empty for a guest
    std::string did;         // the device
    std::string accessToken; // proves the account to the game server, and is never logged
    FIELDS(vid, uid, did, accessToken)

    std::string toString() const;
};

struct AuthInitResult {
    bool isAuthorized = false;
    LoginType loginType = LoginType::GUEST;
    std::string did;
    bool isPGSLogin = false;
    std::string playerName;
    std::string playerId;
    FIELDS(isAuthorized, loginType, did, isPGSLogin, playerName, playerId)

    std::string toString() const;
};

struct AuthMaintenanceInfo {
    std::string title;
    std::string message;
    std::string button;
    AuthMaintenanceActionType action = AuthMaintenanceActionType::DONE;
    std::string url;
    int remainingTime = 0; // seconds
    FIELDS(title, message, button, action, url, remainingTime)

    std::string toString() const;
};

namespace Auth {

using onAuthInitialize = Action<const ResultAPI&, const AuthInitResult&>;
using onEngagement = Action<const ResultAPI&, EngagementEventType, const Json&>;
using onAuthLogin = Action<const ResultAPI&, LoginType, const Account& /*current*/, const Account& /*used*/>;
using onAuthLogout = Action<const ResultAPI&>;
using onAuthShowTerms = Action<const ResultAPI&>;
using onAuthMaintenance = Action<const ResultAPI&, const AuthMaintenanceInfo&>;
using onAuthAdultConfirm = Action<const ResultAPI&>;

void initialize(const onAuthInitialize& listener);
// Keeps `engagementListener` for the messages that the SDK may send at any time from now on.
void initialize(const onAuthInitialize& initializeListener, onEngagement engagementListener);
bool setEngagementReady(bool isReady);
void reset();

LoginType getLoginType();
Account getAccount();
void login(LoginType loginType, const onAuthLogin& listener);
void showLoginSelection(const Json& currentVidData, const Json& usedVidData, const onAuthLogin& listener);
void bindLogin(const std::string& selectedVid, const onAuthLogin& listener);
void logout(const onAuthLogout& listener);

void showTerms(const onAuthShowTerms& listener);
// With `isShow` the SDK shows its own notice.
void checkMaintenance(bool isShow, const onAuthMaintenance& listener);
void showAdultConfirm(const onAuthAdultConfirm& listener);

void executeEngine(const Json& answer);

} // namespace Auth
} // namespace corv
