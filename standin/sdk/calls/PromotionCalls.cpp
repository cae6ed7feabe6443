#include "standin/sdk/SdkDialog.h"
#include "standin/sdk/calls/Calls.h"

namespace standin {
namespace {

constexpr std::string_view RefundGuide = "300001";

void ShowPage(const SdkCall& call, std::string_view page)
{
    if (SdkDialog::Tell(call, page, {}, [call] { call.ReportView("CLOSE"); }))
        call.ReportView("OPEN");
}

void ShowPromotion(const SdkCall& call)
{
    if (call.Text("promotionType") != "BANNER")
        return ShowPage(call, "SDK_NEWS");
    // There is nothing to advertise.
    call.ReportView("OPEN");
    call.ReportView("CLOSE");
}

void ShowExit(const SdkCall& call)
{
    const bool isOpen = SdkDialog::Ask(call, "SDK_EXIT", {}, [call](bool agreed) {
        call.ReportView("CLOSE");
        if (agreed)
            call.ReportView("EXIT");
    });
    if (isOpen)
        call.ReportView("OPEN");
}

} // namespace

Json AnswerPromotion(SdkState&, const SdkCall& call)
{
    const std::string method = call.Method();
    if (method == "getOfferwallState")
        return Json::Object({{"offerwallState", "DISABLED"}});

    if (method == "showPromotion")
        ShowPromotion(call);
    else if (method == "showCustomContents" && call.Text("contentsKey") == RefundGuide)
        ShowPage(call, "SDK_REFUND");
    else if (method == "showReview")
        ShowPage(call, "SDK_REVIEW");
    else if (method == "showExit")
        ShowExit(call);
    else if (method == "getViewInfo")
        call.Succeed({{"viewInfoList", Json::Array()}});
    else if (method == "getBadgeInfo")
        call.Succeed({{"badgeInfoList", Json::Array()}});
    else
        call.Fail(CorvResult::NOT_SUPPORTED); // other pages, the offerwall and invitations
    return {};
}

} // namespace standin
