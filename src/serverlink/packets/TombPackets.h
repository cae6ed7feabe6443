#pragma once

#include "serverlink/packets/NetData.h"
#include "serverlink/packets/Packet.h"

// The commands that enter the tomb, choose its difficulty, and start and end a floor.

struct EnterTombReqData {
    FIELDS()
};

struct EnterTombResData {
    TombNetData currentTombData;
    int remainingTombResetTimestamp = 0;
    FIELDS(currentTombData, remainingTombResetTimestamp)
};

using EnterTombReqPacket = RequestOf<"EnterTomb", std::optional<EnterTombReqData>>;
using EnterTombResPacket = ResponseOf<EnterTombResData>;

struct SelectTombReqData {
    int tombLevel = 0; // 101, 102 or 103
    FIELDS(tombLevel)
};

struct SelectTombLevelResData {
    std::optional<TombNetData> selectedTombData;
    FIELDS(selectedTombData)
};

using SelectTombLevelPacket = RequestOf<"SelectTombLevel", SelectTombReqData>;
using SelectTombLevelResPacket = ResponseOf<SelectTombLevelResData>;

struct StartTombGameReqData {
    int tombId = 0;
    int assetType = 0; // what pays: 105 a tomb ticket, 201 crystals
    FIELDS(tombId, assetType)
};

struct StartTombGameResData {
    int startTombId = 0;
    AssetNetData remainingAssetData;
    int hp = 0;
    float speed = 0;
    std::vector<IngameArtifactNetData> equippedArtifactGroup;
    FIELDS(startTombId, remainingAssetData, hp, speed, equippedArtifactGroup)
};

using StartTombGameReqPacket = RequestOf<"StartTombGame", StartTombGameReqData>;
using StartTombGameResPacket = ResponseOf<StartTombGameResData>;

struct EndTombGameReqData {
    int tombId = 0;
    int result = 0; // 1 won, 0 lost
    FIELDS(tombId, result)
};

struct EndTombGameResData {
    int clearedTombId = 0; // 0 when the run was lost
    std::optional<AssetNetData> firstClearAssetData;
    int stageClearGold = 0;
    int remainingTombResetTimestamp = 0;
    FIELDS(clearedTombId, firstClearAssetData, stageClearGold, remainingTombResetTimestamp)
};

using EndTombGameReqPacket = RequestOf<"EndTombGame", EndTombGameReqData>;
using EndTombGameResPacket = ResponseOf<EndTombGameResData>;
