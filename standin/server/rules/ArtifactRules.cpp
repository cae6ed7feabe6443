#include "standin/server/rules/ArtifactRules.h"

#include "standin/server/rules/Holdings.h"
#include "standin/server/rules/StageRules.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace standin {

using enum NetErrorCode;

namespace {

std::span<const int> SlotsOf(const Player& player, ArtifactSet set)
{
    return std::span(player.equipped).subspan(static_cast<std::size_t>(set), Player::SlotsInASet);
}

int& OpenSlot(Player& player, int index)
{
    Require(index >= 0 && index < Player::Slots, INVALID_DATA, "no such slot");
    Require(player.openSlots[index % Player::SlotsInASet], LOCK_UP, "the slot is closed");
    return player.equipped[index];
}

OwnedArtifact& Owned(Turn& turn, int id)
{
    const auto owned = turn.player.artifacts.find(Row(turn.tables.artifacts, id).IDNum);
    Require(owned != turn.player.artifacts.end(), NOT_ENOUGH_CONDITION, "the player does not own the artifact");
    return owned->second;
}

float Strength(const Turn& turn, const MV::Table::ArtifactTableInfo& artifact)
{
    const int level = turn.player.artifacts.at(artifact.IDNum).level;
    return Row(turn.tables.artifactLevels, level).stat.at(artifact.iFuction - 1);
}

} // namespace

OpenEquipmentSlotResData OpenArtifactSlot(Turn& turn, const OpenEquipmentSlotReqData& request)
{
    const int index = request.slotIndex;
    auto& open = turn.player.openSlots;
    Require(index >= 0 && index < Player::SlotsInASet, INVALID_DATA, "no such slot");
    Require(!open[index], ALREADY_BUY, "the slot is open already");
    Require(index == 0 ? HasEarnedFirstSlot(turn) : open[0], LOCK_UP, "artifacts are not open yet");

    const auto& constants = turn.tables.Constants();
    const int price = std::array{0, constants.slot2OpenGold, constants.slot3OpenGold}[index];
    Pay(turn, {item::Gold, price});
    open[index] = true;
    return {.openedSlotDataGroup = {{.slot_index = index}, {.slot_index = index + Player::SlotsInASet}},
            .usedAssetData = {item::Gold, price}};
}

EquipArtifactResData EquipArtifact(Turn& turn, const EquipArtifactReqData& request)
{
    int& slot = OpenSlot(turn.player, request.slotIndex);
    Owned(turn, request.artifactId);
    Require(slot == 0, ALREADY_FULL, "the slot is taken");
    const ArtifactSet set = request.slotIndex < Player::SlotsInASet ? ArtifactSet::Stage : ArtifactSet::Tomb;
    Require(std::ranges::count(SlotsOf(turn.player, set), request.artifactId) == 0, NOT_ENOUGH_CONDITION,
            "the artifact is in another slot of the set");
    slot = request.artifactId;
    return {{.artifact_id = slot, .slot_index = request.slotIndex}};
}

UnEquipArtifactResData UnequipArtifact(Turn& turn, const UnEquipArtifactReqData& request)
{
    int& slot = OpenSlot(turn.player, request.slotIndex);
    Require(slot != 0, NOT_ENOUGH_CONDITION, "the slot is empty");
    return {{.artifact_id = std::exchange(slot, 0), .slot_index = request.slotIndex}};
}

UpgradeArtifactResData UpgradeArtifact(Turn& turn, const UpgradeArtifactReqData& request)
{
    OwnedArtifact& artifact = Owned(turn, request.id);
    const auto& cost = Row(turn.tables.artifactLevels, artifact.level);
    Require(cost.needGold != 0, ALREADY_MAX_LEVEL, "the artifact is at its highest");
    Require(artifact.pieces >= cost.needCount, LACK_MATERIAL, "too few pieces");
    Pay(turn, {item::Gold, cost.needGold});
    artifact.pieces -= cost.needCount;
    ++artifact.level;
    return {.upgradedArtifactData = {request.id, artifact.level, artifact.pieces},
            .usedAssetData = {item::Gold, cost.needGold}};
}

bool HasEarnedFirstSlot(const Turn& turn)
{
    return HasClearedStageWith(turn, &MV::Table::StageInfoTableInfo::iFirstArtifactSlotOn);
}

float EquippedStrength(const Turn& turn, ArtifactEffect effect)
{
    float total = 0;
    for (const int id : SlotsOf(turn.player, ArtifactSet::Stage)) {
        const auto* artifact = turn.tables.artifacts.GetInfo(id);
        if (artifact && artifact->iFuction == static_cast<int>(effect))
            total += Strength(turn, *artifact);
    }
    return total;
}

std::vector<IngameArtifactNetData> RunArtifactRecords(const Turn& turn, ArtifactSet set)
{
    std::vector<IngameArtifactNetData> records;
    int index = static_cast<int>(set);
    for (const int id : SlotsOf(turn.player, set)) {
        const auto* artifact = turn.tables.artifacts.GetInfo(id);
        if (artifact && (set == ArtifactSet::Stage || artifact->isAvailableInTomb != 0))
            records.push_back({index, id, static_cast<int>(std::lround(Strength(turn, *artifact)))});
        ++index;
    }
    return records;
}

std::vector<ArtifactNetData> ArtifactRecords(const Player& player)
{
    std::vector<ArtifactNetData> records;
    for (const auto& [id, artifact] : player.artifacts)
        records.push_back({id, artifact.level, artifact.pieces});
    return records;
}

std::vector<ArtifactSlotNetData> SlotRecords(const Player& player)
{
    std::vector<ArtifactSlotNetData> records(Player::Slots);
    for (int index = 0; index < Player::Slots; ++index)
        records[index] = {player.equipped[index], index, !player.openSlots[index % Player::SlotsInASet]};
    return records;
}

} // namespace standin
