/*
 * Declares the SDK's store calls and the data that travels through them. A call hands over a
 * listener, which receives a result first and then the shop, products, badge, balance or
 * transaction ids that belong to the call. A shop carries its products, and the gamePid of one of
 * them is what a purchase names. Members listed in FIELDS are the ones that pass between a struct
 * and JSON, so a new member needs an entry there too.
 */
#pragma once

#include "corv/ResultAPI.h"
#include "engine/core/Action.h"

#include <optional>
#include <vector>

// The SDK's store: the products of a location, their purchase, and the delivery of purchases that were paid for but
// not finished. Every call is answered on a later frame.

namespace corv {

// Numbering starts at 1, so the stores run from 1 to 4 and a zeroed value matches none of them.
enum class IAPType { APPLE_APPSTORE = 1, GOOGLE_PLAYSTORE, CORV_TESH, ONESTORE };
ENUM_NAMES(IAPType, APPLE_APPSTORE, GOOGLE_PLAYSTORE, CORV_TESH, ONESTORE)

struct IAPSeriesInfo {
    int seriesSeq = 0;
    int seriesTotalCount = 0;
    int seriesPurchaseStatus = 0;
    std::string originalJson;
    FIELDS(seriesSeq, seriesTotalCount, seriesPurchaseStatus, originalJson)

    std::string toString() const;
};

struct IAPProduct {
    std::string gamePid; // the id that a purchase names
    std::string marketPid;
    std::string currency;
    double price = 0;
    std::string displayPrice;
    std::string title;
    std::string description;
    std::string productImageUrl;
    std::string badgeImageUrl;
    std::string titleLandscapeImageUrl;
    std::string titlePortraitImageUrl;
    std::string descLandscapeImageUrl;
    std::string descPortraitImageUrl;
    std::int64_t salesStartUTC = 0;
    std::int64_t salesExpireUTC = 0;
    std::string productType;
    // Empty unless series data was filled in, so test it before reading through it.
    std::optional<IAPSeriesInfo> seriesInfo;
    std::string originalJson;
    FIELDS(gamePid, marketPid, currency, price, displayPrice, title, description, productImageUrl, badgeImageUrl,
           titleLandscapeImageUrl, titlePortraitImageUrl, descLandscapeImageUrl, descPortraitImageUrl, salesStartUTC,
           salesExpireUTC, productType, seriesInfo, originalJson)

    std::string toString() const;
};

struct IAPShop {
    std::string locationCode;
    int shopId = 0;
    std::string shopType;
    bool badgeExist = false;
    std::string badgeImageUrl;
    std::string originalJson;
    std::vector<IAPProduct> productList;
    FIELDS(locationCode, shopId, shopType, badgeExist, badgeImageUrl, originalJson, productList)

    std::string toString() const;
};

// Repeats the fields of IAPShop except productList, so a badge can be handled without the shop's
// products.
struct IAPBadge {
    std::string locationCode;
    int shopId = 0;
    std::string shopType;
    bool badgeExist = false;
    std::string badgeImageUrl;
    std::string originalJson;
    FIELDS(locationCode, shopId, shopType, badgeExist, badgeImageUrl, originalJson)

    std::string toString() const;
};

namespace IAP {

using onIAPMarketInfo = Action<const ResultAPI&, const std::vector<IAPType>&>;
using onIAPShopInfo = Action<const ResultAPI&, const IAPShop&, int /*balance*/>;
using onIAPPurchase = Action<const ResultAPI&, const IAPProduct&, const std::string& /*transaction id*/>;
using onIAPRestore =
    Action<const ResultAPI&, const std::vector<IAPProduct>&, const std::vector<std::string>& /*transaction ids*/>;
using onIAPBadgeInfo = Action<const ResultAPI&, const IAPBadge&>;
using onIAPBalanceInfo = Action<const ResultAPI&, int /*balance*/>;

void initialize(const onIAPMarketInfo& listener);
void getShopInfo(const std::string& locationCode, const onIAPShopInfo& listener);
void purchase(const std::string& gamePid, const onIAPPurchase& listener);
// The listener gets products and transaction ids as two separate lists; compare their sizes before
// pairing them by index.
void restore(const onIAPRestore& listener);
void getBadgeInfo(const std::string& locationCode, const onIAPBadgeInfo& listener);
void showMarketSelection(const onIAPMarketInfo& listener);
void getBalanceInfo(const onIAPBalanceInfo& listener);
// Reports through the same listener type as getBalanceInfo, so one handler can take the balance
// from either.
void showCharge(const onIAPBalanceInfo& listener);

void executeEngine(const Json& answer);

} // namespace IAP
} // namespace corv
