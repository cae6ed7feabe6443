#include "engine/core/Format.h"
#include "engine/data/JsonFields.h"
#include "foundation/text/TextLoader.h"
#include "standin/sdk/SdkDialog.h"
#include "standin/sdk/calls/Calls.h"

namespace standin {
namespace {

using LoginCall = std::shared_ptr<const SdkCall>;

// A guest's account has no member id at all.
Json AccountJson(const HubAccount& account)
{
    Json json = ToJson(account);
    if (account.uid.empty())
        json.Erase("uid");
    return json;
}

std::string_view LoginType(const SdkState& state)
{
    return state.device.account ? "AUTO" : "GUEST";
}

void FinishLogin(SdkState& state, const SdkCall& call, std::string_view loginType, const HubAnswer& answer)
{
    if (!answer.account)
        return call.Fail(CorvResult::RESPONSE_FAIL);
    state.device.account = answer.account;
    // A guest whose token is not kept would play for nothing.
    if (!state.Save())
        return call.Fail(CorvResult::UNKNOWN);
    Json::Members fields{{"loginType", answer.offered ? "SELECT" : loginType},
                         {"currentAccount", AccountJson(*answer.account)}};
    if (answer.offered)
        fields.emplace_back("usedAccount", AccountJson(*answer.offered));
    call.Succeed(std::move(fields));
}

void SignIn(SdkState& state, const LoginCall& call, const std::string& loginType, std::string_view route,
            std::string subject = {})
{
    state.AskHubFor(*call, route, std::move(subject), [&state, call, loginType](const HubAnswer& answer) {
        FinishLogin(state, *call, loginType, answer);
    });
}

void SignInNewGuest(SdkState& state, const LoginCall& call)
{
    state.AskHub("guest", {}, [&state, call](const std::optional<Json>& guest) {
        if (!guest)
            return call->Fail(CorvResult::NETWORK);
        HubAnswer answer;
        if ((*guest)["vid"].IsString() && (*guest)["did"].IsString() && (*guest)["accessToken"].IsString())
            answer.account = HubAccount{.vid = (*guest)["vid"].AsString(),
                                        .did = (*guest)["did"].AsString(),
                                        .accessToken = (*guest)["accessToken"].AsString()};
        FinishLogin(state, *call, "GUEST", answer);
    });
}

void Login(SdkState& state, const SdkCall& request)
{
    if (!state.login.expired())
        return request.Fail(CorvResult::IN_PROGRESS);
    const LoginCall call = std::make_shared<const SdkCall>(request);
    state.login = call;

    const std::string type = call->Text("loginType");
    const bool signedIn = state.device.account.has_value();
    if (type == "ACCOUNT")
        SignIn(state, call, type, signedIn ? "link" : "member");
    else if (type == "GUEST" && !signedIn)
        SignInNewGuest(state, call);
    else if (type == "GUEST" || type == "AUTO")
        SignIn(state, call, type, "resume");
    else
        call->Fail(CorvResult::INVALID_PARAM);
}

void Choose(SdkState& state, const SdkCall& call, std::string vid)
{
    SignIn(state, std::make_shared<const SdkCall>(call), "ACCOUNT", "choose", std::move(vid));
}

// What the game says of an account, such as "Mina, HP level 3, 40 crystals".
std::string Summary(const Json& choice)
{
    std::string summary;
    if (!choice["data"].IsObject())
        return summary;
    for (const auto& [name, value] : choice["data"].AsObject()) {
        const std::string wording =
            MV::Language::TextLoader::GetText("SDK_CHOICE_" + ReplaceAll(name, " ", "_"), name + " {0}");
        summary += (summary.empty() ? "" : ", ") + Format(wording, value.IsString() ? value.AsString() : value.Dump());
    }
    return summary;
}

// Declining leaves both accounts as they are, so no tap can cost the player their progress.
void ShowLoginSelection(SdkState& state, const SdkCall& call)
{
    SdkDialog::Ask(call, "SDK_CHOICE", {Summary(call["selectData"]), Summary(call["currentData"])},
                   [&state, call](bool agreed) {
                       if (agreed)
                           Choose(state, call, SdkCall(call["selectData"]).Text("vid"));
                       else
                           call.Fail(CorvResult::CANCELED);
                   });
}

void Logout(SdkState& state, const SdkCall& call)
{
    state.AskHub("logout", {}, [&state, call](const std::optional<Json>& answer) {
        // Any answer will do: a token that the hub refuses has ended already.
        if (!answer)
            return call.Fail(CorvResult::NETWORK);
        state.device.account.reset();
        call.Reply(state.Save() ? CorvResult::SUCCESS : CorvResult::UNKNOWN);
    });
}

void Initialize(const SdkState& state, const SdkCall& call)
{
    const std::optional<HubAccount>& account = state.device.account;
    call.Succeed({{"authInitResult", Json::Object({{"isAuthorized", account.has_value()},
                                                   {"loginType", LoginType(state)},
                                                   {"did", account ? account->did : ""},
                                                   {"isPGSLogin", false}})}});
}

} // namespace

Json AnswerAuth(SdkState& state, const SdkCall& call)
{
    const std::string method = call.Method();
    if (method == "getLoginType")
        return Json::Object({{method, LoginType(state)}});
    if (method == "getAccount")
        return Json::Object({{method, state.device.account ? AccountJson(*state.device.account) : Json()}});
    if (method == "setEngagementReady")
        return Json::Object({{"isReadyResult", call["isReady"]}});

    if (method == "initialize")
        Initialize(state, call);
    else if (method == "checkMaintenance")
        call.Succeed({{"authMaintenanceInfo", Json::Object({{"action", "DONE"}})}});
    else if (method == "login")
        Login(state, call);
    else if (method == "showLoginSelection")
        ShowLoginSelection(state, call);
    else if (method == "bindLogin")
        Choose(state, call, call.Text("selectedVid"));
    else if (method == "logout" || method == "reset")
        Logout(state, call);
    else if (method == "showTerms")
        SdkDialog::Tell(call, "SDK_TERMS", {}, [call] { call.Succeed(); });
    else if (method == "showAdultConfirm")
        SdkDialog::Ask(call, "SDK_ADULT", {},
                       [call](bool agreed) { call.Reply(agreed ? CorvResult::SUCCESS : CorvResult::CANCELED); });
    else
        call.Fail(CorvResult::NOT_SUPPORTED);
    return {};
}

} // namespace standin
