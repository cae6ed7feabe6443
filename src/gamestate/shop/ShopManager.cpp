/*
 * Keeps the results of the last box and the store's two packages. GetShopInfo sends one request
 * for each location, and both answers arrive in onIAPShopInfoCB, where the location code alone
 * tells which package is meant. The package is then stored in its slot, from which GetSpotShopInfo
 * hands out copies.
 */
#include "gamestate/shop/ShopManager.h"

#include "corv/Logger.h"
#include "engine/core/Format.h"

#include <algorithm>
#include <cctype>

int ShopManager::PackageAt(std::string location)
{
    // The requests use "spot1" while the comparison uses "SPOT1", so case must not matter. The
    // unsigned char matters because toupper is undefined for negative values.
    std::ranges::transform(location, location.begin(), [](unsigned char c) { return std::toupper(c); });
    if (location == "SPOT1")
        return StarterPackage;
    return location == "SPOT2" ? SeniorPackage : 0;
}

void ShopManager::Initialize()
{
    IsFreeTicket = isArtifactShopOpen = false;
    newArtifactData.clear();
    shop1 = shop2 = std::nullopt;
}

void ShopManager::GetShopInfo()
{
    for (const char* location : {"spot1", "spot2"})
        corv::IAP::getShopInfo(location, [](const corv::ResultAPI& result, const corv::IAPShop& shop, int balance) {
            Instance().onIAPShopInfoCB(result, shop, balance);
        });
}

void ShopManager::onIAPShopInfoCB(const corv::ResultAPI& result, const corv::IAPShop& iapShop, int balance)
{
    corv::Logger::logCallback("ShopManager.onIAPShopInfoCB", result,
                              Format("{0}balance = {1}\n", iapShop.toString(), balance));
    // A failed request leaves the package known so far, whereas a success with an empty list
    // clears it.
    if (!result.isSuccess())
        return;
    // The store lists nothing once the package has been bought.
    const auto& products = iapShop.productList;
    // A location that is neither of the two gives type 0, which SetShopInfo ignores.
    SetShopInfo(PackageAt(iapShop.locationCode), products.empty() ? std::nullopt : std::optional(products.front()));
}

std::optional<corv::IAPProduct> ShopManager::GetSpotShopInfo(int type) const
{
    if (type == StarterPackage)
        return shop1;
    return type == SeniorPackage ? shop2 : std::nullopt;
}

void ShopManager::SetShopInfo(int type, std::optional<corv::IAPProduct> info)
{
    if (type == StarterPackage)
        shop1 = std::move(info);
    else if (type == SeniorPackage)
        shop2 = std::move(info);
}

void ShopManager::RemoveSpotShopInfo(std::string_view gamePid)
{
    if (shop1 && shop1->gamePid == gamePid)
        shop1.reset();
    else if (shop2 && shop2->gamePid == gamePid)
        shop2.reset();
}
