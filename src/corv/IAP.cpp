/*
 * Sends the shop and purchase calls to the SDK and delivers their later answers. Each request
 * leaves with its listener, and the bridge brings the answer to executeEngine, which chooses the
 * listener's type and the members to read by the method's name. Calls that end in the same kind of
 * result share a branch there. The toString methods give texts for the log.
 */
#include "corv/IAP.h"

#include "corv/messages/Call.h"
#include "corv/messages/LaterAnswer.h"
#include "corv/messages/LogText.h"

namespace corv {

// A product's log text only says whether it belongs to a series.
static std::string LogValue(const std::optional<IAPSeriesInfo>& seriesInfo)
{
    // An empty text stands for a product outside any series.
    return seriesInfo ? "corv.IAPSeriesInfo" : "";
}

std::string IAPSeriesInfo::toString() const
{
    return LogText("IAPSeriesInfo { ", *this);
}

std::string IAPProduct::toString() const
{
    return LogText("IAPProduct { ", *this);
}

std::string IAPShop::toString() const
{
    // Written out by hand, unlike the other types, which leave it to LogText. The doubled braces
    // are fmt's way to print single ones.
    return fmt::format(
        "IAPShop {{\nlocationCode = {}, shopId = {}, shopType = {}, badgeExist = {}, badgeImageUrl = {}, "
        "originalJson = {} }}\n",
        locationCode, shopId, shopType, LogValue(badgeExist), badgeImageUrl, originalJson);
}

std::string IAPBadge::toString() const
{
    return LogText("IAPBadge { ", *this);
}

namespace IAP {
namespace {

constexpr std::string_view Class = "IAP";

} // namespace

void initialize(const onIAPMarketInfo& listener)
{
    Call(Class, "initialize", listener).Send();
}

void getShopInfo(const std::string& locationCode, const onIAPShopInfo& listener)
{
    Call(Class, "getShopInfo", listener).With("locationCode", locationCode).Send();
}

void purchase(const std::string& gamePid, const onIAPPurchase& listener)
{
    // The SDK knows the product's id under the key "pid".
    Call(Class, "purchase", listener).With("pid", gamePid).Send();
}

void restore(const onIAPRestore& listener)
{
    Call(Class, "restore", listener).Send();
}

void getBadgeInfo(const std::string& locationCode, const onIAPBadgeInfo& listener)
{
    Call(Class, "getBadgeInfo", listener).With("locationCode", locationCode).Send();
}

void showMarketSelection(const onIAPMarketInfo& listener)
{
    Call(Class, "showMarketSelection", listener).Send();
}

void getBalanceInfo(const onIAPBalanceInfo& listener)
{
    Call(Class, "getBalanceInfo", listener).Send();
}

void showCharge(const onIAPBalanceInfo& listener)
{
    // Answered with a balance, just as getBalanceInfo is.
    Call(Class, "showCharge", listener).Send();
}

void executeEngine(const Json& answer)
{
    // The bridge keeps a listener as std::any, which gives it back only as the exact type that was
    // stored. The type in each Tell must therefore match the one that the method above declares. A
    // purchase answer, for example, reaches an onIAPPurchase with the product and the transaction
    // id. A new method with a listener needs its name here, or its answer is passed over.
    const LaterAnswer later(answer);
    if (later.Answers({"initialize", "showMarketSelection"}))
        later.Tell<onIAPMarketInfo>(Read<std::vector<IAPType>>(answer, "iapTypeList"));
    else if (later.Answers({"getShopInfo"}))
        later.Tell<onIAPShopInfo>(Read<IAPShop>(answer, "iapShop"), Read<int>(answer, "balance"));
    else if (later.Answers({"purchase"}))
        later.Tell<onIAPPurchase>(Read<IAPProduct>(answer, "iapProduct"),
                                  Read<std::string>(answer, "iapTransactionId"));
    else if (later.Answers({"restore"}))
        later.Tell<onIAPRestore>(Read<std::vector<IAPProduct>>(answer, "productList"),
                                 Read<std::vector<std::string>>(answer, "iapTransactionIdList"));
    else if (later.Answers({"getBadgeInfo"}))
        later.Tell<onIAPBadgeInfo>(Read<IAPBadge>(answer, "iapBadge"));
    else if (later.Answers({"getBalanceInfo", "showCharge"}))
        later.Tell<onIAPBalanceInfo>(Read<int>(answer, "balance"));
}

} // namespace IAP
} // namespace corv
