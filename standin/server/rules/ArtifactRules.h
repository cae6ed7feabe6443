#pragma once

#include "serverlink/packets/ArtifactPackets.h"
#include "standin/server/rules/Turn.h"

// Artifacts: their slots, their levels, and what they do for a run.
namespace standin {

// Each value is the number of the set's first slot.
enum class ArtifactSet { Stage = 0, Tomb = Player::SlotsInASet };

// The two effects that the server applies itself, both in percent.
enum class ArtifactEffect { BonusItemChance = 8, BonusGold = 9 };

OpenEquipmentSlotResData OpenArtifactSlot(Turn& turn, const OpenEquipmentSlotReqData& request);
EquipArtifactResData EquipArtifact(Turn& turn, const EquipArtifactReqData& request);
UnEquipArtifactResData UnequipArtifact(Turn& turn, const UnEquipArtifactReqData& request);
UpgradeArtifactResData UpgradeArtifact(Turn& turn, const UpgradeArtifactReqData& request);

bool HasEarnedFirstSlot(const Turn& turn);
// The effect's strength over the stage set.
float EquippedStrength(const Turn& turn, ArtifactEffect effect);

// Those of the set that work where the set is used.
std::vector<IngameArtifactNetData> RunArtifactRecords(const Turn& turn, ArtifactSet set);
std::vector<ArtifactNetData> ArtifactRecords(const Player& player);
std::vector<ArtifactSlotNetData> SlotRecords(const Player& player);

} // namespace standin
