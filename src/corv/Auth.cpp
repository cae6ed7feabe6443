/*
 * Sends the SDK's login and account calls, and turns its later answers into typed calls to the
 * listeners. A request goes out with its listener; the bridge later hands the answer to
 * executeEngine, which picks the listener type by method name. Engagement messages take another
 * path, because they may come unasked and share one stored listener. The getters and
 * setEngagementReady read their result straight from the call.
 */
#include "corv/Auth.h"

#include "corv/messages/Call.h"
#include "corv/messages/LaterAnswer.h"
#include "corv/messages/LogText.h"
#include "engine/core/ApplicationState.h"

namespace corv {

// Leaves out the access token, since this text is meant for logs.
std::string Account::toString() const
{
    return fmt::format("Account {{ vid = {}, uid = {}, did = {} }}\n", vid, uid, did);
}

std::string AuthInitResult::toString() const
{
    return LogText("AuthInitResult {", *this);
}

std::string AuthMaintenanceInfo::toString() const
{
    return LogText("AuthMaintenanceInfo {", *this);
}

namespace Auth {
namespace {

constexpr std::string_view Class = "Auth";

// Kept for the application's lifetime and not used up by a message, unlike the numbered listeners
// in the bridge.
struct Engagement {
    onEngagement _engagementListener;
};

void TellEngagement(const Json& answer)
{
    const LaterAnswer message(answer, ApplicationState::Get<Engagement>()._engagementListener);
    // A message without a readable event type is passed on as a plain EVENT.
    message.Tell<onEngagement>(Read(answer, "engagementEventType", EngagementEventType::EVENT), answer["param"]);
}

AuthInitResult ReadInitResult(const Json& answer)
{
    auto result = Read<AuthInitResult>(answer, "authInitResult");
    // Replaces the login type that the general Read filled in, and falls back to GUEST when the
    // text names none.
    result.loginType = ReadAnyCase<LoginType>(answer["authInitResult"], "loginType").value_or(LoginType::GUEST);
    return result;
}

AuthMaintenanceInfo ReadMaintenanceInfo(const Json& answer)
{
    auto info = Read<AuthMaintenanceInfo>(answer, "authMaintenanceInfo");
    // Without a notice object the action would stay at the struct's default, DONE; the listener
    // gets OPEN_URL instead.
    if (!answer["authMaintenanceInfo"].IsObject())
        info.action = AuthMaintenanceActionType::OPEN_URL;
    return info;
}

} // namespace

void initialize(const onAuthInitialize& listener)
{
    Call(Class, "initialize", listener).Send();
}

void initialize(const onAuthInitialize& initializeListener, onEngagement engagementListener)
{
    // Stored before the call goes out, so that an engagement message finds its listener however
    // early it comes.
    ApplicationState::Get<Engagement>()._engagementListener = std::move(engagementListener);
    initialize(initializeListener);
}

bool setEngagementReady(bool isReady)
{
    return Read<bool>(Call(Class, "setEngagementReady").With("isReady", isReady).Send(), "isReadyResult");
}

void reset()
{
    Call(Class, "reset").Send();
}

LoginType getLoginType()
{
    // The SDK puts the value under the method's own name.
    return ReadAnyCase<LoginType>(Call(Class, "getLoginType").Send(), "getLoginType").value_or(LoginType::GUEST);
}

Account getAccount()
{
    return Get<Account>(Class, "getAccount");
}

void login(LoginType loginType, const onAuthLogin& listener)
{
    Call(Class, "login", listener).With("loginType", loginType).Send();
}

void showLoginSelection(const Json& currentVidData, const Json& usedVidData, const onAuthLogin& listener)
{
    Call(Class, "showLoginSelection", listener)
        .With("currentData", currentVidData)
        .With("selectData", usedVidData)
        .Send();
}

void bindLogin(const std::string& selectedVid, const onAuthLogin& listener)
{
    Call(Class, "bindLogin", listener).With("selectedVid", selectedVid).Send();
}

void logout(const onAuthLogout& listener)
{
    Call(Class, "logout", listener).Send();
}

void showTerms(const onAuthShowTerms& listener)
{
    Call(Class, "showTerms", listener).Send();
}

void checkMaintenance(bool isShow, const onAuthMaintenance& listener)
{
    Call(Class, "checkMaintenance", listener).With("isShow", isShow).Send();
}

void showAdultConfirm(const onAuthAdultConfirm& listener)
{
    Call(Class, "showAdultConfirm", listener).Send();
}

void executeEngine(const Json& answer)
{
    // Handled first, since its listener is in Engagement and not under a handler number.
    if (Read<std::string>(answer, "method") == "engagement")
        return TellEngagement(answer);

    const LaterAnswer later(answer);
    if (later.Answers({"initialize"})) {
        later.Tell<onAuthInitialize>(ReadInitResult(answer));
    } else if (later.Answers({"login", "showLoginSelection", "bindLogin"})) {
        // A bindLogin answer is reported as ACCOUNT whatever it says; the other two carry their
        // type in the answer.
        const LoginType type = later.Answers({"bindLogin"}) ? LoginType::ACCOUNT : Read<LoginType>(answer, "loginType");
        later.Tell<onAuthLogin>(type, Read<Account>(answer, "currentAccount"), Read<Account>(answer, "usedAccount"));
    } else if (later.Answers({"checkMaintenance"})) {
        later.Tell<onAuthMaintenance>(ReadMaintenanceInfo(answer));
    } else if (later.Answers({"logout", "showTerms", "showAdultConfirm"})) {
        // These listeners take nothing but the result.
        later.TellResult();
    }
}

} // namespace Auth
} // namespace corv
