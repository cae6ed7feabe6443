/*
 * Fills an artifact from its table row and the login answer, and derives a slot's type from its
 * state.
 */
#include "gamestate/artifacts/ArtifactData.h"

ArtifactData::ArtifactData(const MV::Table::ArtifactTableInfo& row)
    : idNum(row.IDNum), function(row.iFuction), name(row.strArtifactName), resName(row.strResName),
      effect(row.strArtifactEffect), effectScript(row.strArtifactDes), isAvailableTomb(row.isAvailableInTomb)
{}

void ArtifactData::SetNetData(const ArtifactNetData& data)
{
    level = std::max(data.level, 1);
    lvupCount = data.count;
    isEquip = {};
    // Level 2 with no pieces left still counts as owned, while level 1 needs at least one piece.
    isAcquired = lvupCount > 0 || level > 1;
}

ArtifactSlotType ArtifactSlotData::SlotType() const
{
    // Tested first, so a closed slot is CLOSESLOT whatever it holds.
    if (!isOpen)
        return ArtifactSlotType::CLOSESLOT;
    return IsEquip() ? ArtifactSlotType::EQUIP : ArtifactSlotType::NOTEQUIP;
}
