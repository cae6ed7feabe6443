#pragma once

#include "foundation/tables/ArtifactTables.h"
#include "foundation/tables/ItemTables.h"
#include "foundation/tables/PlayerTables.h"
#include "foundation/tables/QuestTables.h"
#include "foundation/tables/ShopTables.h"
#include "foundation/tables/StageTables.h"
#include "standin/server/rules/Refusal.h"

#include <filesystem>

class SealKey;

namespace standin {

// The tables that the rules go by, read from the same sealed files that the client downloads. The server loads them
// once and never changes them.
struct GameTables {
    template <class RowType>
    using Table = MV::Table::KeyedRows<RowType>;

    // Throws an error that names the file that is missing or damaged.
    GameTables(const std::filesystem::path& contentDir, const SealKey& key);

    const MV::Table::SysCommonTableInfo& Constants() const;

    Table<MV::Table::ItemTableInfo> items;
    Table<MV::Table::InventoryTableInfo> inventoryLevels;
    Table<MV::Table::CraftTableInfo> recipes;
    Table<MV::Table::CharLevelTableInfo> merchantLevels;
    Table<MV::Table::ArtifactTableInfo> artifacts;
    Table<MV::Table::ArtifactLvUpTableInfo> artifactLevels;
    Table<MV::Table::StageInfoTableInfo> stages;
    Table<MV::Table::TombInfoTableInfo> tombFloors;
    Table<MV::Table::MainQuestTableInfo> mainQuests;
    Table<MV::Table::RewardTableInfo> rewards;
    Table<MV::Table::SubQuestGroupInfo> subQuestGroups;
    Table<MV::Table::SubQuestMemberInfo> subQuestMembers;
    Table<MV::Table::SubQuestSlotTableInfo> subQuestSlots;
    Table<MV::Table::ShopPricePolicyTableInfo> products;
    Table<MV::Table::ShopGambleTableInfo> boxContents;
    Table<MV::Table::DailyRewardTableInfo> dailyRewards;
    Table<MV::Table::SysCommonTableInfo> constantSets;
    // What a nickname may not hold: each in lower case and without spaces.
    std::vector<std::string> bannedWords;
};

// The row of that key. A command that names a row that is not there is refused.
template <class RowType>
const RowType& Row(const GameTables::Table<RowType>& table, int key)
{
    const RowType* row = table.GetInfo(key);
    if (!row)
        throw Refusal(NetErrorCode::GAME_DATA_NOT_EXIST,
                      std::string(RowType::File) + " has no row " + std::to_string(key));
    return *row;
}

} // namespace standin
