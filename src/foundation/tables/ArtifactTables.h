#pragma once

#include "foundation/tables/TableLoader.h"

// The artifacts and what each of their levels costs and gives.
namespace MV::Table {

// One artifact.
struct ArtifactTableInfo : TableInfo {
    static constexpr std::string_view File = "Script/tb_artifactlist";

    int IDNum = 0;
    std::string strArtifactName;
    std::string strResName;
    std::string strArtifactEffect;
    std::string strArtifactDes;
    std::string strArtifactLVUp;
    int iFuction = 0; // 1 to 9: selects the value in ArtifactLvUpTableInfo::stat
    int isAvailableInTomb = 0;
    FIELDS(IDNum, strArtifactName, strResName, strArtifactEffect, strArtifactDes, strArtifactLVUp, iFuction,
           isAvailableInTomb)

    int Key() const { return IDNum; }
};

class ArtifactTableLoader : public TableLoader<ArtifactTableLoader, ArtifactTableInfo> {};

// One artifact level.
struct ArtifactLvUpTableInfo : TableInfo {
    static constexpr std::string_view File = "Script/tb_artifactlvupinfo";

    int level = 0;
    int needCount = 0; // pieces needed to leave this level
    int needGold = 0;
    std::array<float, 9> stat{}; // the effect's value for the functions 1 to 9
    FIELDS(level, needCount, needGold, stat)

    int Key() const { return level; }
};

class ArtifactLvUpTableLoader : public TableLoader<ArtifactLvUpTableLoader, ArtifactLvUpTableInfo> {};

} // namespace MV::Table
