#include "engine/data/JsonFields.h"
#include "standin/sdk/SdkDialog.h"
#include "standin/sdk/calls/Calls.h"

namespace standin {
namespace {

int CodeOf(const HubAnswer& answer)
{
    return answer.outcome == HubOutcome::OrderPending ? CorvResult::NEED_RESTORE : CorvResult::SUCCESS;
}

void GetShopInfo(SdkState& state, const SdkCall& call)
{
    state.AskHubFor(call, "shop", call.Text("locationCode"), [&state, call](const HubAnswer& answer) {
        for (const HubProduct& product : answer.products)
            state.products[product.gamePid] = product;
        const Json shop =
            Json::Object({{"locationCode", call["locationCode"]}, {"productList", ToJson(answer.products)}});
        call.Reply(CodeOf(answer), {{"iapShop", shop}, {"balance", 0}});
    });
}

// If the delivery is cut off, the order waits at the hub for `restore`.
void PayAndDeliver(SdkState& state, const SdkCall& call)
{
    state.AskHubFor(call, "pay", call.Text("pid"), [&state, call](const HubAnswer& payment) {
        if (payment.outcome == HubOutcome::OrderPending)
            return call.Fail(CorvResult::NEED_RESTORE);
        state.AskHubFor(call, "deliver", {}, [call](const HubAnswer& delivery) {
            // A restore that came in between has delivered it.
            if (delivery.products.empty() || delivery.transactionIds.empty())
                return call.Succeed();
            call.Succeed({{"iapProduct", ToJson(delivery.products.back())},
                          {"iapTransactionId", delivery.transactionIds.back()}});
        });
    });
}

void Purchase(SdkState& state, const SdkCall& call)
{
    const auto listed = state.products.find(call.Text("pid"));
    if (listed == state.products.end())
        return call.Fail(CorvResult::INVALID_PARAM);
    const HubProduct& product = listed->second;
    SdkDialog::Ask(call, "SDK_PURCHASE", {product.title, product.description, product.displayPrice},
                   [&state, call](bool agreed) {
                       if (agreed)
                           PayAndDeliver(state, call);
                       else
                           call.Fail(CorvResult::CANCELED);
                   });
}

void Restore(SdkState& state, const SdkCall& call)
{
    state.AskHubFor(call, "deliver", {}, [call](const HubAnswer& answer) {
        call.Reply(answer.products.empty() ? CorvResult::RESTORE_NOT_OWNED : CorvResult::SUCCESS,
                   {{"productList", ToJson(answer.products)}, {"iapTransactionIdList", ToJson(answer.transactionIds)}});
    });
}

} // namespace

Json AnswerStore(SdkState& state, const SdkCall& call)
{
    const std::string method = call.Method();
    if (method == "initialize" || method == "showMarketSelection")
        call.Succeed({{"iapTypeList", Json::Array{Json("CORV_TESH")}}});
    else if (method == "getShopInfo")
        GetShopInfo(state, call);
    else if (method == "purchase")
        Purchase(state, call);
    else if (method == "restore")
        Restore(state, call);
    else if (method == "getBadgeInfo")
        call.Succeed({{"iapBadge", Json::Object({{"locationCode", call["locationCode"]}, {"badgeExist", false}})}});
    else if (method == "getBalanceInfo")
        call.Succeed({{"balance", 0}});
    else
        call.Fail(CorvResult::NOT_SUPPORTED); // there is no wallet to charge
    return {};
}

} // namespace standin
