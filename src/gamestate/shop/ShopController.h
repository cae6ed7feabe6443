#pragma once

#include "gamestate/common/MVError.h"
#include "gamestate/inventory/ItemData.h"
#include "gamestate/shop/ShopGemUIData.h"
#include "gamestate/shop/ShopManager.h"
#include "serverlink/packets/ShopPackets.h"

#include <span>

// The shop's rules: its products, purchases for currencies, the artifact boxes and the gift box. A screen keeps one or
// makes it on the spot.
class ShopController {
public:
    // Told what the gift box held; null when it could not be opened.
    using GiftCallback = Action<std::shared_ptr<const ItemData>>;

    int GetItemCount(ShopType type) const { return static_cast<int>(GetShopSlotData(type).size()); }
    std::vector<ShopGemUIData> GetShopSlotData(ShopType type) const;

    // Success or NotEnoughCurrency.
    MVError IsEnoughCurrency(const ShopGemUIData& uiData) const;
    // Gold or potions.
    void Purchase(const ShopGemUIData& uiData, Action<> purchasePopUp);

    // What these boxes hold is appended to GetNewArtifact() before the call back.
    void PurchaseArtifact(const ShopGemUIData& uiData, Action<> artifactPackPopUp);
    void TryFreeGambleTask(Action<int /*when the next is due on the real-time clock*/> OnFreeGamble);
    const std::vector<GambleResultData>& GetNewArtifact() const { return Shop().NewArtifactData(); }
    void ClearNewArtifact() const { Shop().ClearList(); }

    // Whether the player holds a ticket, or the price.
    bool CanOpenGiftBox(bool isFree) const;
    // What the gift box costs when no free one is due; an empty item when the system constants name no item.
    std::unique_ptr<ItemData> GiftBoxPrice() const;
    void PurchaseGiftBox(bool isFree, GiftCallback onComplete);

    bool IsFreeTicket() const { return Shop().IsFreeTicket; }
    void OPenArtifactShop() const { Shop().OpenArtifactShop(); }
    bool IsOpenArtifactShop() const { return Shop().IsArtifactShopOpen(); }
    // The display name of the stage whose clear opens the artifacts.
    std::optional<std::string> GetArtifactOpenStage() const;

    std::optional<corv::IAPProduct> GetSpotShop(int type) const { return Shop().GetSpotShopInfo(type); }
    void RemoveSpotShopInfo(std::string_view gamePid) const { Shop().RemoveSpotShopInfo(gamePid); }

private:
    static ShopManager& Shop() { return ShopManager::Instance(); }
    static void WinArtifacts(std::span<const GambleResult> results);

    void OnPurchaseSuccess(const BuyStoreItemResPacket& answer);
    void OnArtifactBoxSuccess(const TryGambleResPacket& answer);
    void OnFreeArtifactBoxSuccess(const TryFreeGambleResPacket& answer);
    void OnFreeGiftBoxSuccess(const TryFreeGambleResPacket& answer);
    void OnPaidGiftBoxSuccess(const TryGambleResPacket& answer);
    void OnGiftBoxFail(const ResponseResult& result);

    Action<> OnPurchasePopUp;
    Action<> OnArtifactPackPopUp;
    Action<int> OnFreeGamblePopUp;
    GiftCallback OnGiftBoxComplete;
};
