#include "standin/sdk/calls/Calls.h"

namespace standin {
namespace {

void ReportConsent(const SdkDevice& device, const SdkCall& call)
{
    call.Succeed({{"remotePush", Json::Object({{"isAgreeNotice", device.agreesToNotices},
                                               {"isAgreeNight", device.agreesToNightNotices}})}});
}

void SetConsent(SdkState& state, const SdkCall& call)
{
    state.device.agreesToNotices = call["remotePush"]["isAgreeNotice"] == Json(true);
    state.device.agreesToNightNotices = call["remotePush"]["isAgreeNight"] == Json(true);
    if (state.Save())
        ReportConsent(state.device, call);
    else
        call.Fail(CorvResult::UNKNOWN);
}

// The notice is acknowledged but never shown. Calls and answers spell its id differently.
void AcknowledgeNotice(const SdkCall& call)
{
    Json notice = call["localPush"];
    notice.Set("noticeId", call["localPush"]["noticeID"]);
    notice.Erase("noticeID");
    call.Succeed({{"localPush", notice}});
}

} // namespace

Json AnswerPush(SdkState& state, const SdkCall& call)
{
    const std::string method = call.Method();
    if (method == "getRemotePush")
        ReportConsent(state.device, call);
    else if (method == "setRemotePush")
        SetConsent(state, call);
    else if (method == "registerLocalPush")
        AcknowledgeNotice(call);
    else
        call.Fail(CorvResult::NOT_SUPPORTED);
    return {};
}

} // namespace standin
