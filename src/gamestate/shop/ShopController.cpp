/*
 * Sends the shop's purchases to the server and books what the answers report. Each purchase keeps
 * its callback in a member until its success handler has changed the inventory, the artifacts or
 * the timers and calls it. There is one member for each kind of callback, so a second purchase of
 * the same kind before the answer replaces the first one's callback. Artifacts won reach the popup
 * through the ShopManager's list, whereas a gift is handed to the callback itself. Only the gift
 * box checks the player's means here and reports a failure to its callback.
 */
#include "gamestate/shop/ShopController.h"

#include "foundation/config/ConfigManager.h"
#include "foundation/tables/StageTables.h"
#include "foundation/text/Texts.h"
#include "gamestate/artifacts/ArtifactManager.h"
#include "gamestate/common/Lookup.h"
#include "gamestate/inventory/InventoryManager.h"
#include "gamestate/quests/RewardData.h"
#include "gamestate/shop/FreeGamble.h"
#include "serverlink/NetTask.h"

using namespace MV::Table;

namespace {

// The values of GambleType are the product ids that the server expects, for free and paid draws
// alike: GiftBox is sent as 1010, ArtifactBox as 1011.
template <class Request>
Request RequestFor(GambleType box)
{
    Request request;
    request.requestData.productId = static_cast<int>(box);
    return request;
}

// Grants the gift and describes it for the popup.
std::shared_ptr<const ItemData> GrantGift(const RewardData& gift)
{
    gift.RewardingItem();
    // The uid goes to the inventory with the reward. The popup's item is made from the id and the
    // count alone.
    return ItemFactory::Create(gift.IDNum(), gift.Count());
}

} // namespace

std::vector<ShopGemUIData> ShopController::GetShopSlotData(ShopType type) const
{
    std::vector<ShopGemUIData> tiles;
    // GetItemCount also comes through here and builds all the tiles just to count them.
    for (const ShopPricePolicyTableInfo& row : ShopPricePolicyTableLoader::Instance().ToList())
        if (row.category == static_cast<int>(type))
            tiles.emplace_back(row);
    return tiles;
}

// Purchase and PurchaseArtifact send their requests without calling this, so a screen that wants
// to refuse beforehand has to ask first.
MVError ShopController::IsEnoughCurrency(const ShopGemUIData& uiData) const
{
    return InventoryManager::Instance().CheckPrice(uiData.CurrencyType, uiData.CurrencyCount);
}

void ShopController::Purchase(const ShopGemUIData& uiData, Action<> purchasePopUp)
{
    // The handler is given only the answer, so the callback has to wait in a member. It is called
    // on success alone.
    OnPurchasePopUp = std::move(purchasePopUp);
    BuyStoreItemReqPacket request;
    request.requestData.hcProductId = uiData.ProductID;
    SendCommand(*this, request, &ShopController::OnPurchaseSuccess);
}

void ShopController::OnPurchaseSuccess(const BuyStoreItemResPacket& answer)
{
    const BuyStoreItemResData& purchase = answer.returnData;
    // Both changes come before the callback, so that a popup which reads the inventory finds the
    // new amounts.
    InventoryManager::Instance().Remove(purchase.usedAssetData.id, purchase.usedAssetData.count);
    InventoryManager::Instance().Add(purchase.addedAssetData.id, purchase.addedAssetData.count);
    OnPurchasePopUp();
}

void ShopController::PurchaseArtifact(const ShopGemUIData& uiData, Action<> artifactPackPopUp)
{
    OnArtifactPackPopUp = std::move(artifactPackPopUp);
    SendCommand(*this, RequestFor<TryGambleReqPacket>(static_cast<GambleType>(uiData.ProductID)),
                &ShopController::OnArtifactBoxSuccess);
}

void ShopController::OnArtifactBoxSuccess(const TryGambleResPacket& answer)
{
    const TryGambleResData& box = answer.returnData;
    // The results must be in the ShopManager before the callback, whose popup reads them with
    // GetNewArtifact.
    WinArtifacts(box.gambleResult);
    OnArtifactPackPopUp();
    InventoryManager::Instance().Remove(box.usedCurrencyType, box.usedCurrencyCount);
}

void ShopController::TryFreeGambleTask(Action<int> OnFreeGamble)
{
    OnFreeGamblePopUp = std::move(OnFreeGamble);
    SendCommand(*this, RequestFor<TryFreeGambleReqPacket>(GambleType::ArtifactBox),
                &ShopController::OnFreeArtifactBoxSuccess);
}

void ShopController::OnFreeArtifactBoxSuccess(const TryFreeGambleResPacket& answer)
{
    const TryFreeGambleResData& box = answer.returnData;
    // The free draw answers with a single result of another type, so it is copied into the type
    // that WinArtifacts takes. The span is read only during the call, which is why a local is
    // enough.
    const GambleResult won{box.gambleResult.itemId, box.gambleResult.itemCount, box.gambleResult.item_uid};
    WinArtifacts({&won, 1});
    AwaitFreeArtifactBox(box.usedFreeGambleData);
    OnFreeGamblePopUp(box.usedFreeGambleData.DesTimestamp());
}

void ShopController::WinArtifacts(std::span<const GambleResult> results)
{
    // All are described before any is counted, so that each tells whether the artifact was owned before the box.
    ArtifactManager& artifacts = ArtifactManager::Instance();
    // Running totals for each artifact, since one box can hold the same one twice. With 5 pieces
    // held and wins of 3 and 2, the results show 8 and then 10, because the artifact itself still
    // counts 5 during this loop.
    std::map<int, int> wonSoFar;
    for (const GambleResult& result : results) {
        int& won = wonSoFar[result.itemId];
        won = CappedSum(won, result.itemCount);
        // An id without an artifact gets no result to show, but the second loop still passes it on
        // to be counted.
        if (const ArtifactData* artifact = artifacts.GetArtifact(result.itemId))
            Shop().AddData(GambleResultData(*artifact, result.itemCount, won));
    }
    for (const GambleResult& result : results)
        artifacts.AddArtifactCount(result.itemId, result.itemCount);
}

bool ShopController::CanOpenGiftBox(bool isFree) const
{
    // The free way asks for a ticket in the inventory, not for the due time that AwaitFreeGiftBox
    // notes.
    const InventoryManager& inventory = InventoryManager::Instance();
    const SysCommonTableInfo& option = *ConfigManager::Instance().Option();
    return isFree ? inventory.IsEnough(TypeCurrency::GiftBoxTicket, 1)
                  : inventory.IsEnough(option.giftBoxCurrencyType, option.giftBoxCurrencyAmount);
}

std::unique_ptr<ItemData> ShopController::GiftBoxPrice() const
{
    // A blank set of constants names no item, and has been reported already.
    const SysCommonTableInfo& option = *ConfigManager::Instance().Option();
    std::unique_ptr<ItemData> price;
    if (option.giftBoxCurrencyType != 0)
        price = ItemFactory::Create(RowOf<ItemTableLoader>(option.giftBoxCurrencyType), option.giftBoxCurrencyAmount,
                                    option.giftBoxCurrencyType);
    // Callers need no null test, as an empty item stands in for a missing price. The move is
    // needed because a conditional expression does not move a local by itself.
    return price ? std::move(price) : std::make_unique<EmptyItemData>();
}

void ShopController::PurchaseGiftBox(bool isFree, GiftCallback onComplete)
{
    // The refusal calls back before this method returns and leaves OnGiftBoxComplete alone, so a
    // purchase still waiting for its answer keeps its callback.
    if (!CanOpenGiftBox(isFree)) {
        onComplete(nullptr);
        return;
    }
    OnGiftBoxComplete = std::move(onComplete);
    if (isFree)
        SendCommand(*this, RequestFor<TryFreeGambleReqPacket>(GambleType::GiftBox),
                    &ShopController::OnFreeGiftBoxSuccess, &ShopController::OnGiftBoxFail);
    else
        SendCommand(*this, RequestFor<TryGambleReqPacket>(GambleType::GiftBox), &ShopController::OnPaidGiftBoxSuccess,
                    &ShopController::OnGiftBoxFail);
}

void ShopController::OnFreeGiftBoxSuccess(const TryFreeGambleResPacket& answer)
{
    const FreeGambleNetData& used = answer.returnData.usedFreeGambleData;
    // The answer, not the request, says which free draw was used, and so which ticket goes and
    // which timer starts. For any other type neither happens, yet the gift is still granted.
    if (used.type == FreeGambleType::GiftBox) {
        InventoryManager::Instance().Remove(TypeCurrency::GiftBoxTicket, 1);
        AwaitFreeGiftBox(used);
    } else if (used.type == FreeGambleType::ArtifactBox) {
        InventoryManager::Instance().Remove(TypeCurrency::ArtifactTicket, 1);
        AwaitFreeArtifactBox(used);
    }
    const FreeGambleResult& gift = answer.returnData.gambleResult;
    OnGiftBoxComplete(GrantGift({gift.itemId, gift.itemCount, gift.item_uid}));
}

void ShopController::OnPaidGiftBoxSuccess(const TryGambleResPacket& answer)
{
    const TryGambleResData& box = answer.returnData;
    InventoryManager::Instance().Remove(box.usedCurrencyType, box.usedCurrencyCount);
    // A gift box is read as one gift: the list must not be empty, and only its first entry is
    // granted.
    const GambleResult& gift = box.gambleResult.front();
    OnGiftBoxComplete(GrantGift({gift.itemId, gift.itemCount, gift.item_uid}));
}

void ShopController::OnGiftBoxFail(const ResponseResult& result)
{
    // Null is also what PurchaseGiftBox passes on a refusal, so a screen can treat both alike.
    // There is nothing to give back, since the price is removed only in the success handlers.
    OnGiftBoxComplete(nullptr);
    ShowNetworkAlert(result);
}

std::optional<std::string> ShopController::GetArtifactOpenStage() const
{
    const auto* stage = FindBy(StageInfoTableLoader::Instance().ToList(), 1, &StageInfoTableInfo::iFirstArtifactSlotOn);
    if (!stage)
        return std::nullopt;
    // For floor 5 this is the dungeon's name in the player's language, a space and "5".
    return TextOf(stage->dungeonName) + " " + std::to_string(stage->floorNum);
}
