#include "engine/data/JsonFields.h"
#include "standin/sdk/SdkDialog.h"
#include "standin/sdk/calls/Calls.h"

#include <algorithm>

namespace standin {
namespace {

void GetOwnProfile(SdkState& state, const SdkCall& call)
{
    state.AskHubFor(call, "profile", {}, [call](const HubAnswer& answer) {
        if (answer.profile)
            call.Succeed({{"profileList", Json::Array{ToJson(*answer.profile)}}});
        else
            call.Fail(CorvResult::RESPONSE_FAIL);
    });
}

bool AsksForOwnProfile(const SdkState& state, const SdkCall& call)
{
    const Json& vids = call["vidList"];
    const std::optional<HubAccount>& account = state.device.account;
    return account && vids.IsArray() && std::ranges::count(vids.AsArray(), Json(account->vid)) != 0;
}

} // namespace

// A member has a profile, but no friends and no messages.
Json AnswerSocial(SdkState& state, const SdkCall& call)
{
    const std::string method = call.Method();
    if (method == "getMyProfile" || (method == "getProfiles" && AsksForOwnProfile(state, call)))
        GetOwnProfile(state, call);
    else if (method == "getProfiles" || method == "getFriends")
        call.Succeed({{"profileList", Json::Array()}});
    else if (method == "setMyProfile")
        state.AskHubFor(call, "comment", call.Text("comment"), [call](const HubAnswer&) { call.Succeed(); });
    else if (method == "showCorvDialog")
        SdkDialog::Tell(call, call.Text("corvDialogType") == "INQUIRY" ? "SDK_INQUIRY" : "SDK_ACCOUNT",
                        {call.Text("vid")}, [call] { call.Succeed(); });
    else if (method == "getBadgeInfo")
        call.Succeed({{"socialBadge", Json::Object({{"messageCount", 0}})}});
    else
        call.Fail(CorvResult::NOT_SUPPORTED);
    return {};
}

} // namespace standin
