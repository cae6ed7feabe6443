#pragma once

#include "engine/core/Capped.h"
#include "foundation/bases/ToStringBase.h"
#include "gamestate/artifacts/ArtifactData.h"

// One artifact won from a box. The ShopManager keeps it until the result popups have shown it.
struct GambleResultData : ToStringBase {
    GambleResultData() = default;
    // `artifact` is as it was before the box, and `wonSoFar` counts its pieces in this box up to and with this result.
    GambleResultData(const ArtifactData& artifact, int count, int wonSoFar)
        : IdNum(artifact.IdNum()), SumCount(CappedSum(artifact.LvUpCount(), wonSoFar)), Count(count),
          ResName(artifact.ResName()), Name(artifact.Name()), Level(artifact.Level()),
          IsAcquipred(artifact.IsAcquired())
    {}

    int IdNum = 0;
    int SumCount = 0; // the pieces held once this result is counted
    int Count = 0;
    std::string ResName;
    std::string Name; // text key
    int Level = 0;
    bool IsAcquipred = false; // before the box
    FIELDS(IdNum, SumCount, Count, ResName, Name, Level, IsAcquipred)
    std::string ToString() const override { return DumpFields(*this); }
};
