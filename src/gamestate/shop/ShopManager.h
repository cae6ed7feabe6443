#pragma once

#include "corv/IAP.h"
#include "foundation/bases/DataManager.h"
#include "gamestate/shop/GambleResultData.h"

// The shop's state: the results of the last box until they are shown, and the two packages that the platform's store
// offers. A login does not reset it.
class ShopManager : public DataManager<ShopManager> {
public:
    // The package types.
    static constexpr int StarterPackage = 1;
    static constexpr int SeniorPackage = 2;
    // The type of the package that a store location offers, or 0.
    static int PackageAt(std::string location);

    void Initialize() override;

    void AddData(GambleResultData data) { newArtifactData.push_back(std::move(data)); }
    const std::vector<GambleResultData>& NewArtifactData() const { return newArtifactData; }
    void ClearList() { newArtifactData.clear(); }

    void OpenArtifactShop() { isArtifactShopOpen = true; }
    bool IsArtifactShopOpen() const { return isArtifactShopOpen; }

    // Asks the store for both packages, which arrive on a later frame.
    void GetShopInfo();
    void onIAPShopInfoCB(const corv::ResultAPI& result, const corv::IAPShop& iapShop, int balance);
    // None when the package is not on offer, or for any other type.
    std::optional<corv::IAPProduct> GetSpotShopInfo(int type) const;
    void SetShopInfo(int type, std::optional<corv::IAPProduct> info);
    // Forgets a package that has been bought.
    void RemoveSpotShopInfo(std::string_view gamePid);

    // Whether a free artifact box is waiting.
    bool IsFreeTicket = false;

private:
    bool isArtifactShopOpen = false;
    std::vector<GambleResultData> newArtifactData;
    std::optional<corv::IAPProduct> shop1;
    std::optional<corv::IAPProduct> shop2;
};
