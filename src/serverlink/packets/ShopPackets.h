#pragma once

#include "serverlink/packets/NetData.h"
#include "serverlink/packets/Packet.h"

// The commands that buy from the shop and open boxes.

struct BuyStoreItemReqData {
    int hcProductId = 0;
    FIELDS(hcProductId)
};

struct BuyStoreItemResData {
    int hcProductId = 0;
    UsedAssetNetData addedAssetData;
    UsedAssetNetData usedAssetData;
    FIELDS(hcProductId, addedAssetData, usedAssetData)
};

using BuyStoreItemReqPacket = RequestOf<"BuyStoreItem", BuyStoreItemReqData>;
using BuyStoreItemResPacket = ResponseOf<BuyStoreItemResData>;

struct GambleResult {
    int itemId = 0;
    int itemCount = 0;
    std::int64_t item_uid = 0;
    FIELDS(itemId, itemCount, item_uid)
};

struct TryGambleReqData {
    int productId = 0;
    FIELDS(productId)
};

struct TryGambleResData {
    int gambleProductId = 0;
    std::vector<GambleResult> gambleResult;
    int usedCurrencyType = 0;
    int usedCurrencyCount = 0;
    int freeGambleRemainingTimestamp = 0;
    FIELDS(gambleProductId, gambleResult, usedCurrencyType, usedCurrencyCount, freeGambleRemainingTimestamp)

    static constexpr NeededList NeededLists[] = {{"gambleResult", 1}};
};

using TryGambleReqPacket = RequestOf<"TryGamble", TryGambleReqData>;
using TryGambleResPacket = ResponseOf<TryGambleResData>;

struct FreeGambleResult {
    int id = 0;
    int itemId = 0;
    int itemCount = 0;
    std::int64_t item_uid = 0;
    FIELDS(id, itemId, itemCount, item_uid)
};

struct TryFreeGambleReqData {
    int productId = 0;
    FIELDS(productId)
};

struct TryFreeGambleResData {
    int gambleProductId = 0;
    FreeGambleResult gambleResult;
    FreeGambleNetData usedFreeGambleData;
    FIELDS(gambleProductId, gambleResult, usedFreeGambleData)

    void MarkRead(int realSeconds) { usedFreeGambleData.curTime = realSeconds; }
};

using TryFreeGambleReqPacket = RequestOf<"TryFreeGamble", TryFreeGambleReqData>;
using TryFreeGambleResPacket = ResponseOf<TryFreeGambleResData>;
