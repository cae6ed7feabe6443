/*
 * Describes each command's data as a request and an answer, which `RequestOf` and `ResponseOf`
 * wrap into the packets that `NetTask` sends and reads. `FIELDS` lists the members that take part.
 * They go under their own names, so renaming one changes the packet.
 */
#pragma once

#include "serverlink/packets/NetData.h"
#include "serverlink/packets/Packet.h"

// The commands that start and end a stage run and level a stage's hero.

struct StartGameReqData {
    int stageId = 0;
    FIELDS(stageId)
};

struct StartGameResData {
    int hp = 0;
    float speed = 0;
    std::vector<IngameArtifactNetData> equippedArtifactGroup;
    // As a record, it must be in a successful answer; without it `NetTaskBase` shows an alert and
    // the success callback does not run.
    AssetNetData remainingPotionData;
    FIELDS(hp, speed, equippedArtifactGroup, remainingPotionData)
};

using StartGameReqPacket = RequestOf<"StartGame", StartGameReqData>;
using StartGameResPacket = ResponseOf<StartGameResData>;

struct ClearReward {
    int item_uid = 0;
    int item_id = 0;
    int item_count = 0;
    FIELDS(item_uid, item_id, item_count)
};

struct EndGameReqData {
    int stageId = 0;
    int result = 0; // 1 won, 0 lost
    FIELDS(stageId, result)
};

struct EndGameResData {
    int clearedStageId = 0; // 0 when the run was lost
    int rewardGold = 0;
    int bonusRewardGold = 0;
    // May be absent, as a run can end without a bonus item.
    std::optional<ClearReward> bonusRewardItem;
    // This answer declares no `NeededLists`, so an empty list passes the check for missing data.
    std::vector<ClearReward> reward;
    FIELDS(clearedStageId, rewardGold, bonusRewardGold, bonusRewardItem, reward)
};

using EndGameReqPacket = RequestOf<"EndGame", EndGameReqData>;
using EndGameResPacket = ResponseOf<EndGameResData>;

struct UpgradeStageReqData {
    int stageId = 0;
    FIELDS(stageId)
};

struct UpgradeStageResData {
    InventoryNetData usedItem;
    StageNetData stageData;
    UsedAssetNetData usedAssetData;
    FIELDS(usedItem, stageData, usedAssetData)
};

using UpgradeStageReqPacket = RequestOf<"UpgradeStage", UpgradeStageReqData>;
using UpgradeStageResPacket = ResponseOf<UpgradeStageResData>;
