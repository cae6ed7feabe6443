/*
 * Pairs each request with an answer that names the items and assets the command touched. Requests
 * carry ids and counts at most, so what is spent or gained comes back from the server. `NetTask`
 * checks a successful answer for its records and needed lists before the success callback sees it.
 */
#pragma once

#include "serverlink/packets/NetData.h"
#include "serverlink/packets/Packet.h"

// The commands that craft and sell items and enlarge the inventory.

struct MakeItemReqData {
    int craftId = 0;
    int itemId = 0;
    FIELDS(craftId, itemId)
};

struct MakeItemResData {
    // Must be an array, but with a least count of 0 it may be empty.
    std::vector<InventoryNetData> usedItemGroup;
    InventoryNetData rewardItem;
    UsedAssetNetData usedAssetData;
    FIELDS(usedItemGroup, rewardItem, usedAssetData)

    static constexpr NeededList NeededLists[] = {{"usedItemGroup", 0}};
};

using MakeItemReqPacket = RequestOf<"MakeItem", MakeItemReqData>;
using MakeItemResPacket = ResponseOf<MakeItemResData>;

struct SellItemReqData {
    // Sixty-four bits wide, while crafting sends its item id as an int.
    std::int64_t itemId = 0;
    std::int64_t itemUid = 0;
    int itemCount = 0;
    FIELDS(itemId, itemUid, itemCount)
};

struct SellItemResData {
    InventoryNetData sellItem;
    // The record type that reports spent assets in `MakeItemResData` here reports what the sale
    // brought in.
    UsedAssetNetData addedAssetData;
    FIELDS(sellItem, addedAssetData)
};

using SellItemReqPacket = RequestOf<"SellItem", SellItemReqData>;
using SellItemResPacket = ResponseOf<SellItemResData>;

// The request names no level: the command alone says what is wanted, and the answer brings the
// level.
struct UpgradeInventoryReqData {
    FIELDS()
};

struct UpgradeInventoryResData {
    AssetNetData usedAssetData;
    int level = 0;
    FIELDS(usedAssetData, level)
};

using UpgradeInventoryReqPacket = RequestOf<"UpgradeInventory", UpgradeInventoryReqData>;
using UpgradeInventoryResPacket = ResponseOf<UpgradeInventoryResData>;

struct DevAddItemReqData {
    int itemId = 0;
    int itemCount = 0;
    FIELDS(itemId, itemCount)
};

struct DevAddItemResData {
    // The capital letter is part of the JSON key.
    InventoryNetData AddedItem;
    FIELDS(AddedItem)
};

using DevAddItemReqPacket = RequestOf<"DevAddItem", DevAddItemReqData>;
using DevAddItemResPacket = ResponseOf<DevAddItemResData>;
