#include "standin/server/rules/GameTables.h"

#include "engine/platform/Files.h"
#include "foundation/seal/SealKey.h"

namespace standin {
namespace {

template <class RowType>
void Load(GameTables::Table<RowType>& table, const std::filesystem::path& contentDir, const SealKey& key)
{
    const auto file = contentDir / std::filesystem::path(RowType::File).filename().concat(".bytes");
    const std::optional<std::string> sealed = Files::Read(file);
    if (!sealed)
        throw std::runtime_error("cannot read " + file.string());
    const std::optional<std::string> text = key.OpenFile(*sealed);
    if (!text)
        throw std::runtime_error(file.string() + " is damaged, or was sealed with another certificate or salt");
    table = GameTables::Table<RowType>::Parse(*text);
}

} // namespace

GameTables::GameTables(const std::filesystem::path& contentDir, const SealKey& key)
{
    const auto loadAll = [&](auto&... tables) { (Load(tables, contentDir, key), ...); };
    loadAll(items, inventoryLevels, recipes, merchantLevels, artifacts, artifactLevels, stages, tombFloors, mainQuests,
            rewards, subQuestGroups, subQuestMembers, subQuestSlots, products, boxContents, dailyRewards, constantSets);
}

const MV::Table::SysCommonTableInfo& GameTables::Constants() const
{
    constexpr int SetInUse = 3;
    return Row(constantSets, SetInUse);
}

} // namespace standin
