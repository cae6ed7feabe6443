#pragma once

#include "engine/core/Action.h"
#include "gamestate/artifacts/ArtifactLvUpUIData.h"
#include "gamestate/artifacts/ArtifactManager.h"
#include "gamestate/inventory/ItemBaseUIData.h"
#include "serverlink/packets/ArtifactPackets.h"

// The artifacts' rules: opening, filling and emptying slots, levelling, and the bonuses that the equipped ones add up
// to. Slots are numbered 0 to 2 within the current set. A screen keeps one or makes it on the spot.
class ArtifactController {
public:
    // The bonus of each function, at the function's number less one.
    using Totals = std::array<float, 9>;

    // The slot that the artifact screens are working on.
    static int SelectedSlot();
    static void SetSelectedSlot(int n);

    int SlotCount() const { return Artifacts().SlotCount(); }
    bool IsSlotOpen(int n) const { return Artifacts().IsSlotOpen(n); }
    const ArtifactSlotData& GetSlotData(int n) const { return Artifacts().GetSlotData(n); }
    ArtifactEquipType GetArtifactEquipType() const { return Artifacts().GetArtifactEquipType(); }
    void ToggleArtifactType(ArtifactEquipType set, const Action<ArtifactEquipType>& OnToggleChange) const;

    const std::vector<ArtifactData>& GetArtifactDic() const { return Artifacts().GetArtifactDic(); }
    // The live records of the artifacts that the player owns.
    std::vector<const ArtifactData*> GetAcquiredArtifactData() const;
    void AddArtifactCount(int id, int count) const { Artifacts().AddArtifactCount(id, count); }

    // These take an id of the artifact table.
    bool IsAcquired(int id) const { return Artifact(id).IsAcquired(); }
    int GetArtifactLevel(int id) const { return Artifact(id).Level(); }
    int GetArtifactLvUpGold(int id) const; // 0 at the highest level
    int GetArtifactLvUpNeedCount(int id) const;
    float GetArtifactStat(int id) const;
    ArtifactLvUpUIData GetLvUpUIData(int id) const;
    // For a reward, which the server names: only the count is set when the table lacks the id.
    ItemBaseUIData GetArtifactItemUI(int id, int count) const;

    // Success or NotEnoughCurrency; Fail when there is no such slot.
    MVError IsEnoughSlotOpen(int n) const;
    // Sends without a check and answers Success. Slot 0 is a gift, whose opening calls nobody back.
    MVError SlotOpen(int n, Action<> spriteChange = {}, Action<> charInfoRefresh = {});
    // The slot has to be empty.
    void EquipArtifact(int id, int n, Action<> onChange);
    void UnEquipArtifact(int n, Action<> onChange);

    // MaxLevel, NotEnoughItem (pieces), NotEnoughCurrency or Success.
    MVError LevelUpPossible(int id) const;
    // Does nothing unless the level-up is possible.
    void ArtifactLevelUp(int id, Action<> completePopUp);

    // Of the current set.
    Totals GetArtifactValue() const;
    int HPBonus() const;
    float SPDBonus() const; // to one decimal place
    // Whether any tomb slot holds an artifact.
    bool IsEquipTomb() const;

private:
    static ArtifactManager& Artifacts() { return ArtifactManager::Instance(); }
    static const ArtifactData& Artifact(int id);

    int WireSlot(int n) const;
    void OnSlotOpenSuccess(const OpenEquipmentSlotResPacket& answer);
    void OnEquipSuccess(const EquipArtifactResPacket& answer);
    void OnUnEquipSuccess(const UnEquipArtifactResPacket& answer);
    void OnLevelUpSuccess(const UpgradeArtifactResPacket& answer);

    Action<> OnSpriteChange;
    Action<> OnCharInfoRefresh;
    Action<> OnArtifactLvUpCompletePopUp;
    Action<> OnEquipChange;
    Action<> OnUnEquipChange;
};
