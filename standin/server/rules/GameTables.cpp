#include "standin/server/rules/GameTables.h"

#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "foundation/seal/SealKey.h"

namespace standin {
namespace {

std::string Open(const std::filesystem::path& contentDir, std::string_view name, const SealKey& key)
{
    const auto file = contentDir / std::filesystem::path(name).filename().concat(".bytes");
    const std::optional<std::string> sealed = Files::Read(file);
    if (!sealed)
        throw std::runtime_error("cannot read " + file.string());
    std::optional<std::string> text = key.OpenFile(*sealed);
    if (!text)
        throw std::runtime_error(file.string() + " is damaged, or was sealed with another certificate or salt");
    return std::move(*text);
}

template <class RowType>
void Load(GameTables::Table<RowType>& table, const std::filesystem::path& contentDir, const SealKey& key)
{
    table = GameTables::Table<RowType>::Parse(Open(contentDir, RowType::File, key));
}

// One word a line, kept without its spaces, since a nickname can have none.
std::vector<std::string> ReadWords(std::string_view list)
{
    std::vector<std::string> words;
    for (const std::string_view line : Split(list, "\r\n")) {
        std::string word = ToLower(line);
        std::erase(word, ' ');
        if (!word.empty())
            words.push_back(std::move(word));
    }
    return words;
}

} // namespace

GameTables::GameTables(const std::filesystem::path& contentDir, const SealKey& key)
{
    const auto loadAll = [&](auto&... tables) { (Load(tables, contentDir, key), ...); };
    loadAll(items, inventoryLevels, recipes, merchantLevels, artifacts, artifactLevels, stages, tombFloors, mainQuests,
            rewards, subQuestGroups, subQuestMembers, subQuestSlots, products, boxContents, dailyRewards, constantSets);
    bannedWords = ReadWords(Open(contentDir, "tb_ban", key));
}

const MV::Table::SysCommonTableInfo& GameTables::Constants() const
{
    constexpr int SetInUse = 3;
    return Row(constantSets, SetInUse);
}

} // namespace standin
