#pragma once

#include "serverlink/packets/NetData.h"
#include "serverlink/packets/Packet.h"

// The commands that open artifact slots, fill and empty them, and level artifacts.

// A slot that has just been opened, in the record that the login lists slots in.
using OpenedSlotData = ArtifactSlotNetData;

struct OpenEquipmentSlotReqData {
    int slotIndex = 0;
    FIELDS(slotIndex)
};

struct OpenEquipmentSlotResData {
    std::vector<OpenedSlotData> openedSlotDataGroup;
    UsedAssetNetData usedAssetData;
    FIELDS(openedSlotDataGroup, usedAssetData)

    static constexpr NeededList NeededLists[] = {{"openedSlotDataGroup", 1}};
};

using OpenEquipmentSlotReqPacket = RequestOf<"OpenArtifactSlot", OpenEquipmentSlotReqData>;
using OpenEquipmentSlotResPacket = ResponseOf<OpenEquipmentSlotResData>;

// An artifact and the slot that it has gone into or come out of.
struct ArtifactInSlotData {
    int artifact_id = 0;
    int slot_index = 0;
    FIELDS(artifact_id, slot_index)
};

using UnEquippedArtifactSlotData = ArtifactInSlotData;

struct UnEquipArtifactReqData {
    int slotIndex = 0;
    FIELDS(slotIndex)
};

struct UnEquipArtifactResData {
    UnEquippedArtifactSlotData unequippedArtifactSlotData;
    FIELDS(unequippedArtifactSlotData)
};

using UnEquipArtifactReqPacket = RequestOf<"UnequipArtifact", UnEquipArtifactReqData>;
using UnEquipArtifactResPacket = ResponseOf<UnEquipArtifactResData>;

using EquippedArtifactSlotData = ArtifactInSlotData;

struct EquipArtifactReqData {
    int artifactId = 0;
    int slotIndex = 0;
    FIELDS(artifactId, slotIndex)
};

struct EquipArtifactResData {
    EquippedArtifactSlotData equippedArtifactSlotData;
    FIELDS(equippedArtifactSlotData)
};

using EquipArtifactReqPacket = RequestOf<"EquipArtifact", EquipArtifactReqData>;
using EquipArtifactResPacket = ResponseOf<EquipArtifactResData>;

struct UpgradeArtifactReqData {
    int id = 0;
    FIELDS(id)
};

struct UpgradeArtifactResData {
    ArtifactNetData upgradedArtifactData;
    UsedAssetNetData usedAssetData;
    FIELDS(upgradedArtifactData, usedAssetData)
};

using UpgradeArtifactReqPacket = RequestOf<"UpgradeArtifact", UpgradeArtifactReqData>;
using UpgradeArtifactResPacket = ResponseOf<UpgradeArtifactResData>;
