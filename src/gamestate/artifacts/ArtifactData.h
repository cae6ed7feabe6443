#pragma once

#include "engine/core/Capped.h"
#include "foundation/bases/ToStringBase.h"
#include "foundation/tables/ArtifactTables.h"
#include "serverlink/packets/NetData.h"

#include <iterator>
#include <optional>
#include <tuple>

// An artifact with the player's progress on it, and a slot that may hold one. The ArtifactManager owns both.

// The two sets of slots: one for stage runs and one for the tomb. DEFAULT stands for whichever set is current.
enum class ArtifactEquipType { DEFAULT, NORMAL, TOMB };

enum class ArtifactSlotType { DEFAULT, CLOSESLOT, EQUIP, NOTEQUIP };

class ArtifactData : public ToStringBase {
public:
    explicit ArtifactData(const MV::Table::ArtifactTableInfo& row);

    int IdNum() const { return idNum; }
    int Function() const { return function; } // 1 to 9
    int Level() const { return level; }
    int LvUpCount() const { return lvupCount; } // the pieces held
    float Stat() const { return stat; }
    bool IsAcquired() const { return isAcquired; }
    int IsAvailableTomb() const { return isAvailableTomb; } // 0: it has no effect there
    const std::string& ResName() const { return resName; }
    // Text keys.
    const std::string& Name() const { return name; }
    const std::string& Effect() const { return effect; }
    const std::string& EffectScript() const { return effectScript; }

    // The set is NORMAL or TOMB.
    bool IsEquip(ArtifactEquipType set) const { return isEquip[set == ArtifactEquipType::TOMB]; }
    void SetEquip(bool equipped, ArtifactEquipType set) { isEquip[set == ArtifactEquipType::TOMB] = equipped; }

    void LevelUp() { ++level; }
    void SetStat(float value) { stat = value; }
    void SetLvUpCount(int count) { lvupCount = count; }
    void SetLvUpCount() { ++lvupCount; }
    void AddLvUpCount(int count) { lvupCount = CappedSum(lvupCount, count); }
    void AcquireArtifact() { isAcquired = true; }
    // Takes the level and the pieces from the login answer, and leaves the artifact unequipped.
    void SetNetData(const ArtifactNetData& data);

    // Where the artifact's function takes its value in a row of the level table, and its bonus in the totals; none for
    // a function that the rows lack, as that of the empty record standing in for a missing artifact.
    std::optional<std::size_t> StatIndex() const
    {
        constexpr int Stats = std::tuple_size_v<decltype(MV::Table::ArtifactLvUpTableInfo::stat)>;
        if (function < 1 || function > Stats)
            return std::nullopt;
        return static_cast<std::size_t>(function - 1);
    }
    // What the artifact's function gives in one row of the level table; nothing for a function that the row lacks.
    float StatIn(const MV::Table::ArtifactLvUpTableInfo& row) const
    {
        const std::optional<std::size_t> index = StatIndex();
        return index ? row.stat[*index] : 0;
    }

    FIELDS(level, idNum, function, lvupCount, stat, name, resName, effect, effectScript, isAcquired, isEquip,
           isAvailableTomb)
    std::string ToString() const override { return DumpFields(*this); }

private:
    int level = 1;
    int idNum;
    int function;
    int lvupCount = 0;
    float stat = 0;
    std::string name;
    std::string resName;
    std::string effect;
    std::string effectScript;
    bool isAcquired = false;
    std::array<bool, 2> isEquip{};
    int isAvailableTomb;
};

class ArtifactSlotData {
public:
    explicit ArtifactSlotData(int slotNum) : slotNum(slotNum) {}

    int SlotNum() const { return slotNum; } // 0 to 2
    bool IsOpen() const { return isOpen; }
    bool IsEquip() const { return artifactData != nullptr; }
    ArtifactSlotType SlotType() const;
    // Null when the slot is empty.
    const ArtifactData* Data() const { return artifactData; }
    // Always 0: there is one of each artifact, so its id is enough.
    std::int64_t ArtifactUID() const { return 0; }

    void Open() { isOpen = true; }
    void SetData(const ArtifactData* artifact) { artifactData = artifact; }

private:
    int slotNum;
    bool isOpen = false;
    const ArtifactData* artifactData = nullptr;
};
