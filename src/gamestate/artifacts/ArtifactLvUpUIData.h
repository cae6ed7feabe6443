#pragma once

#include "gamestate/artifacts/ArtifactData.h"

// The offer to raise an artifact's level, as the artifact screens show it.
struct ArtifactLvUpUIData {
    ArtifactLvUpUIData() = default;
    // `next` is null at the table's last row.
    ArtifactLvUpUIData(const MV::Table::ArtifactLvUpTableInfo& current, const MV::Table::ArtifactLvUpTableInfo* next,
                       const MV::Table::ArtifactTableInfo& row, const ArtifactData& artifact)
        : ResName(row.strResName), ItemName(row.strArtifactName), EffectName(row.strArtifactEffect),
          EffectScript(row.strArtifactDes), lvUpScript(row.strArtifactLVUp), CurValue(artifact.StatIn(current)),
          Level(artifact.Level()), LvUpGold(current.needGold)
    {
        if (LvUpGold != 0 && next) {
            NextValue = artifact.StatIn(*next);
            NextLevel = Level + 1;
        }
    }

    std::string ResName;
    // Text keys.
    std::string ItemName;
    std::string EffectName;
    std::string EffectScript;
    std::string lvUpScript;

    float CurValue = 0;
    float NextValue = 0; // 0 at the highest level, as are NextLevel and LvUpGold
    int Level = 0;
    int NextLevel = 0;
    int LvUpGold = 0;
};
