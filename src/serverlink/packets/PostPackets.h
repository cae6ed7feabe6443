#pragma once

#include "serverlink/packets/NetData.h"
#include "serverlink/packets/Packet.h"

// The commands that fetch and collect mail.

struct RefreshPostReqData {
    FIELDS()
};

struct RefreshPostResData {
    std::vector<PostNetData> newPostItemGroup;
    FIELDS(newPostItemGroup)
};

using RefreshPostReqPacket = RequestOf<"RefreshPost", RefreshPostReqData>;
using RefreshPostResPacket = ResponseOf<RefreshPostResData>;

// What a collected mail put into the inventory.
struct TransferredPostItem {
    std::int64_t item_uid = 0;
    int item_id = 0;
    int item_count = 0;
    std::int64_t insert_time = 0;
    FIELDS(item_uid, item_id, item_count, insert_time)
};

struct TransferredPostItemReqData {
    std::int64_t uid = 0;
    int itemId = 0;
    FIELDS(uid, itemId)
};

struct TransferredPostItemResData {
    int transferredPostItemUid = 0;
    TransferredPostItem transferredPostItem;
    FIELDS(transferredPostItemUid, transferredPostItem)
};

using TransferredPostItemReqPacket = RequestOf<"TransferPostItem", TransferredPostItemReqData>;
using TransferredPostItemResPacket = ResponseOf<TransferredPostItemResData>;

using AddedAssetDataGroup = TransferredPostItem;

struct TransferAllPostItemReqData {
    FIELDS()
};

struct TransferAllPostItemResData {
    std::vector<AddedAssetDataGroup> addedAssetDataGroup;
    FIELDS(addedAssetDataGroup)

    static constexpr NeededList NeededLists[] = {{"addedAssetDataGroup", 0}};
};

using TransferAllPostItemReqPacket = RequestOf<"TransferAllPostItem", TransferAllPostItemReqData>;
using TransferAllPostItemResPacket = ResponseOf<TransferAllPostItemResData>;
