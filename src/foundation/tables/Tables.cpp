/*
 * Loads the listed tables by asking for each loader's instance, whose constructor reads the file.
 * ShopGambleTableLoader and MapInfoTableLoader are not among them and load whenever they are first
 * used.
 */
#include "foundation/tables/Tables.h"

#include "foundation/resources/DataFault.h"

namespace MV::Table {

bool LoadGameTables()
{
    ArtifactTableLoader::Instance();
    ArtifactLvUpTableLoader::Instance();
    CharLevelTableLoader::Instance();
    CraftTableLoader::Instance();
    DailyRewardTableLoader::Instance();
    ForgeUpgradeCostTableLoader::Instance();
    HeroIconTableLoader::Instance();
    InventoryTableLoader::Instance();
    ItemTableLoader::Instance();
    MainQuestTableLoader::Instance();
    RewardTableLoader::Instance();
    ShopPricePolicyTableLoader::Instance();
    StageInfoTableLoader::Instance();
    SubQuestGroupTableLoader::Instance();
    SubQuestMemberTableLoader::Instance();
    SubQuestSlotTableLoader::Instance();
    SysCommonTableLoader::Instance();
    TombInfoTableLoader::Instance();
    // Asked last, because faults arise while the loaders read; an earlier check would miss the
    // tables still to come.
    return !DataFault::HasOccurred();
}

} // namespace MV::Table
