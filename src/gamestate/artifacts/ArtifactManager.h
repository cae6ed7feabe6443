#pragma once

#include "foundation/bases/DataManager.h"
#include "gamestate/artifacts/ArtifactData.h"
#include "gamestate/common/MVError.h"

#include <map>
#include <span>

// A record for every artifact of the table, owned or not, and the two sets of slots. One set is current: the one that
// the artifact screens show and edit. The records stay where they are until the next login rebuilds them.
class ArtifactManager : public DataManager<ArtifactManager> {
public:
    // On the wire the tomb set's slots follow the normal set's, as 3 to 5.
    static constexpr int SlotsPerSet = 3;
    using SlotSet = std::array<ArtifactSlotData, SlotsPerSet>;

    // No artifact owned, all slots closed, the normal set current.
    void Initialize() override;
    // The login fill, in this order.
    void SetArtifactData(std::span<const ArtifactNetData> netData);
    void SetArtifactSlotData(std::span<const ArtifactSlotNetData> netData);

    ArtifactEquipType GetArtifactEquipType() const { return artifactEquipType; }
    void ToggleArtifactType(ArtifactEquipType set) { artifactEquipType = Resolve(set); }

    // The slots 0 to 2 of the current set.
    int SlotCount() const { return SlotsPerSet; }
    const ArtifactSlotData& GetSlotData(int n) const { return artifactSlotDic.at(artifactEquipType).at(n); }
    bool IsSlotOpen(int n) const { return GetSlotData(n).IsOpen(); }
    bool IsSlotEquip(int n) const { return GetSlotData(n).IsEquip(); }
    const std::map<ArtifactEquipType, SlotSet>& GetSlotDic() const { return artifactSlotDic; }

    // Opens slot 0, 1 or 2 in both sets; any other number is passed over.
    void SlotOpen(int n);
    // These two also take the wire's 3 to 5 for 0 to 2. SetEquip answers NotEquipped for a closed slot or an artifact
    // that the set already holds, and NoSearchItem for an unknown artifact.
    MVError SetEquip(int id, int n, ArtifactEquipType set);
    MVError UnEquip(int n);

    // Null for an unknown id.
    const ArtifactData* GetArtifact(int id) const;
    // In table order.
    const std::vector<ArtifactData>& GetArtifactDic() const { return artifactDic; }
    // Every artifact, for the caller to pick the equipped ones from.
    std::vector<const ArtifactData*> GetAllEquipedArtifact() const;

    // All of these pass over an unknown id.
    void AddArtifactCount(int id, int count); // also makes it owned
    void SetArtifactCount(int id, int count);
    void SetStat(int id, float stat);
    void LevelUp(int id); // with the stat of the new level
    // LevelUp, answering Success or NoSearchItem.
    MVError ArtifactLevelUp(int id);

private:
    void ArtifactInitiailize();
    void ArtifactSlotInitialize();
    void UpdateStat(const ArtifactData& artifact);
    void Empty(ArtifactSlotData& slot, ArtifactEquipType set);

    ArtifactData* Find(int id);
    ArtifactSlotData* FindSlot(int n, ArtifactEquipType set);
    ArtifactEquipType Resolve(ArtifactEquipType set) const;

    std::vector<ArtifactData> artifactDic;
    std::map<ArtifactEquipType, SlotSet> artifactSlotDic;
    ArtifactEquipType artifactEquipType = ArtifactEquipType::NORMAL;
};
