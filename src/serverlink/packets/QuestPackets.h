#pragma once

#include "serverlink/packets/NetData.h"
#include "serverlink/packets/Packet.h"

// The commands of the main quest line and of the sub quests.

struct MainQuestReward {
    int id = 0;
    int count = 0;
    FIELDS(id, count)
};

struct ClearMainQuestReqData {
    int mainQuestId = 0;
    FIELDS(mainQuestId)
};

struct ClearMainQuestResData {
    int mainQuestId = 0;
    std::optional<MainQuestReward> mainQuestRewardDataGroup; // one record, despite its name
    FIELDS(mainQuestId, mainQuestRewardDataGroup)
};

using ClearMainQuestReqPacket = RequestOf<"ClearMainQuest", ClearMainQuestReqData>;
using ClearMainQuestResPacket = ResponseOf<ClearMainQuestResData>;

struct GetMainQuestReqData {
    FIELDS()
};

struct GetMainQuestResData {
    MainQuestNetData mainQuestData;
    std::vector<MainQuestRewardNetData> mainQuestRewardDataGroup;
    FIELDS(mainQuestData, mainQuestRewardDataGroup)
};

using GetMainQuestReqPacket = RequestOf<"GetMainQuest", GetMainQuestReqData>;
using GetMainQuestResPacket = ResponseOf<GetMainQuestResData>;

struct GetSubQuestDataReqData {
    int type = 0; // 1 a new sub quest, 2 the renewal of the one named below
    int subQuestUid = 0;
    int subQuestId = 0;
    FIELDS(type, subQuestUid, subQuestId)
};

struct GetSubQuestDataResData {
    std::optional<SubQuestNetData> subQuestData;
    std::vector<SubQuestMemberNetData> subQuestMemberDataGroup;
    std::vector<SubQuestRewardNetData> subQuestRewardDataGroup;
    std::optional<SubQuestNetData> canceledSubQuestData;
    std::optional<AssetNetData> usedAssetData;
    FIELDS(subQuestData, subQuestMemberDataGroup, subQuestRewardDataGroup, canceledSubQuestData, usedAssetData)
};

using GetSubQuestDataReqPacket = RequestOf<"GetSubQuest", GetSubQuestDataReqData>;
using GetSubQuestDataResPacket = ResponseOf<GetSubQuestDataResData>;

// The request that was just met.
using ClearedSubQuestMemberNetData = SubQuestMemberNetData;

struct RewardNetData {
    int item_uid = 0;
    int type = 0;
    int count = 0;
    FIELDS(item_uid, type, count)
};

struct ClearSubQuestReqData {
    int subQuestUid = 0;
    int subQuestId = 0;
    int subQuestMemberId = 0;
    FIELDS(subQuestUid, subQuestId, subQuestMemberId)
};

struct ClearSubQuestResData {
    std::optional<ClearedSubQuestMemberNetData> clearedSubQuestMemberData;
    std::vector<int> removedSubQuestRewardUidGroup;
    std::vector<RewardNetData> rewardGroup;
    std::vector<InventoryNetData> usedItemGroup;
    int isAllSubQuestClear = 0;
    FIELDS(clearedSubQuestMemberData, removedSubQuestRewardUidGroup, rewardGroup, usedItemGroup, isAllSubQuestClear)
};

using ClearSubQuestReqPacket = RequestOf<"ClearSubQuest", ClearSubQuestReqData>;
using ClearSubQuestResPacket = ResponseOf<ClearSubQuestResData>;

// The sub quest as it stands once it is cancelled.
using CanceledSubQuestNetData = SubQuestNetData;

struct CancelSubQuestReqData {
    int subQuestId = 0;
    int subQuestUid = 0;
    FIELDS(subQuestId, subQuestUid)
};

struct CancelSubQuestResData {
    CanceledSubQuestNetData canceledSubQuestData;
    std::vector<int> removedSubQuestMemberIdGroup;
    std::vector<int> removedSubQuestRewardUidGroup;
    FIELDS(canceledSubQuestData, removedSubQuestMemberIdGroup, removedSubQuestRewardUidGroup)
};

using CancelSubQuestReqPacket = RequestOf<"CancelSubQuest", CancelSubQuestReqData>;
using CancelSubQuestResPacket = ResponseOf<CancelSubQuestResData>;
