/*
 * Keeps the artifact records and the two sets of slots in step. A login fill builds a record for
 * each table row, lays the server's levels and counts over them, and then opens and fills the
 * slots. Equipping is written in two places, the slot's data and the artifact's flag for that set,
 * and SetEquip and Empty change both together. Whatever changes a level here is followed by
 * UpdateStat, which reads the stat from the level table.
 */
#include "gamestate/artifacts/ArtifactManager.h"

#include "gamestate/common/Lookup.h"

using namespace MV::Table;

void ArtifactManager::Initialize()
{
    // The slots are emptied first, while the records that they refer to still exist; the next call
    // destroys those.
    ArtifactSlotInitialize();
    ArtifactInitiailize();
}

void ArtifactManager::ArtifactInitiailize()
{
    artifactDic.clear();
    for (const ArtifactTableInfo& row : ArtifactTableLoader::Instance().ToList())
        UpdateStat(artifactDic.emplace_back(row));
}

void ArtifactManager::ArtifactSlotInitialize()
{
    // The flags are cleared along with the slots, because SetArtifactSlotData comes here with the
    // records already filled, and a flag left set would make SetEquip refuse the artifact.
    for (const ArtifactEquipType set : {ArtifactEquipType::NORMAL, ArtifactEquipType::TOMB}) {
        artifactSlotDic.insert_or_assign(set, SlotSet{ArtifactSlotData(0), ArtifactSlotData(1), ArtifactSlotData(2)});
        for (ArtifactData& artifact : artifactDic)
            artifact.SetEquip(false, set);
    }
    artifactEquipType = ArtifactEquipType::NORMAL;
}

void ArtifactManager::SetArtifactData(std::span<const ArtifactNetData> netData)
{
    // This closes the slots too, so SetArtifactSlotData has to run afterwards.
    Initialize();
    for (const ArtifactNetData& entry : netData) {
        if (ArtifactData* artifact = Find(entry.id)) {
            artifact->SetNetData(entry);
            // The level may just have changed, so the stat is read again.
            UpdateStat(*artifact);
        }
    }
}

void ArtifactManager::SetArtifactSlotData(std::span<const ArtifactSlotNetData> netData)
{
    ArtifactSlotInitialize();
    // A first slot that is locked means that none is open, and the rest is not read.
    if (netData.empty() || netData.front().slot_locked == 1)
        return;
    for (int position = 0; position < std::ssize(netData); ++position) {
        const ArtifactSlotNetData& entry = netData[position];
        if (entry.slot_locked != 0)
            continue;
        // Positions 3 to 5 open nothing here, since 0 to 2 have already opened their slot in both
        // sets.
        SlotOpen(position);
        // The position picks the set and slot_index the slot: position 4 with slot_index 4 fills
        // slot 1 of the tomb set, as 4 % 3 is 1.
        if (entry.artifact_id != 0)
            SetEquip(entry.artifact_id, entry.slot_index,
                     position < SlotsPerSet ? ArtifactEquipType::NORMAL : ArtifactEquipType::TOMB);
    }
}

void ArtifactManager::SlotOpen(int n)
{
    if (n < 0 || n >= SlotsPerSet)
        return;
    for (auto& [set, slots] : artifactSlotDic)
        slots[n].Open();
}

MVError ArtifactManager::SetEquip(int id, int n, ArtifactEquipType set)
{
    set = Resolve(set);
    ArtifactSlotData* slot = FindSlot(n, set);
    if (!slot || !slot->IsOpen())
        return MVError::NotEquipped;
    ArtifactData* artifact = Find(id);
    if (!artifact)
        return MVError::NoSearchItem;
    // All refusals come before the slot is emptied, so a failed call changes nothing. The other
    // set may hold the same artifact.
    if (artifact->IsEquip(set))
        return MVError::NotEquipped;

    Empty(*slot, set); // or its artifact would go on giving its bonus from no slot at all
    artifact->SetEquip(true, set);
    slot->SetData(artifact);
    return MVError::Success;
}

MVError ArtifactManager::UnEquip(int n)
{
    // The number picks a slot of the current set alone: 4 means its slot 1, even while the normal
    // set is current. A slot that is already empty also answers Success.
    ArtifactSlotData* slot = FindSlot(n, artifactEquipType);
    if (!slot)
        return MVError::Fail;
    Empty(*slot, artifactEquipType);
    return MVError::Success;
}

const ArtifactData* ArtifactManager::GetArtifact(int id) const
{
    return FindBy(artifactDic, id, &ArtifactData::IdNum);
}

std::vector<const ArtifactData*> ArtifactManager::GetAllEquipedArtifact() const
{
    // The pointers lead into artifactDic and are good until ArtifactInitiailize clears it.
    return MapToList(artifactDic, [](const ArtifactData& artifact) { return &artifact; });
}

void ArtifactManager::AddArtifactCount(int id, int count)
{
    if (ArtifactData* artifact = Find(id)) {
        artifact->AcquireArtifact();
        artifact->AddLvUpCount(count);
    }
}

void ArtifactManager::SetArtifactCount(int id, int count)
{
    if (ArtifactData* artifact = Find(id))
        artifact->SetLvUpCount(count);
}

void ArtifactManager::SetStat(int id, float stat)
{
    if (ArtifactData* artifact = Find(id))
        artifact->SetStat(stat);
}

void ArtifactManager::LevelUp(int id)
{
    if (ArtifactData* artifact = Find(id)) {
        artifact->LevelUp();
        UpdateStat(*artifact);
    }
}

MVError ArtifactManager::ArtifactLevelUp(int id)
{
    LevelUp(id);
    // Success says that the artifact exists, not that its level rose.
    return GetArtifact(id) ? MVError::Success : MVError::NoSearchItem;
}

void ArtifactManager::UpdateStat(const ArtifactData& artifact)
{
    // A level without a row leaves the stat as it was.
    if (const ArtifactLvUpTableInfo* row = ArtifactLvUpTableLoader::Instance().GetInfo(artifact.Level()))
        SetStat(artifact.IdNum(), artifact.StatIn(*row));
}

void ArtifactManager::Empty(ArtifactSlotData& slot, ArtifactEquipType set)
{
    // The flag goes first, because the artifact's id is read from the slot that the next step
    // clears.
    if (slot.IsEquip())
        Find(slot.Data()->IdNum())->SetEquip(false, set);
    slot.SetData(nullptr);
}

ArtifactData* ArtifactManager::Find(int id)
{
    return FindBy(artifactDic, id, &ArtifactData::IdNum);
}

ArtifactSlotData* ArtifactManager::FindSlot(int n, ArtifactEquipType set)
{
    // `set` must be NORMAL or TOMB and the slots must have been initialized, or at() throws;
    // DEFAULT goes through Resolve beforehand.
    return n >= 0 && n < 2 * SlotsPerSet ? &artifactSlotDic.at(set)[n % SlotsPerSet] : nullptr;
}

ArtifactEquipType ArtifactManager::Resolve(ArtifactEquipType set) const
{
    return set == ArtifactEquipType::DEFAULT ? artifactEquipType : set;
}
