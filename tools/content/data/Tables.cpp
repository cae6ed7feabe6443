#include "foundation/tables/Tables.h"

#include "tools/content/Steps.h"
#include "tools/content/data/Script.h"

#include <fmt/format.h>

#include <ranges>

namespace content {

namespace {

using namespace MV::Table;

// Reads a table as the game will, for the errors alone.
using Reader = void (*)(std::string_view text);

template <class... Rows>
std::map<std::string, Reader> KeyedReaders()
{
    return {{std::string(Rows::File), [](std::string_view text) { KeyedRows<Rows>::Parse(text); }}...};
}

std::map<std::string, Reader> Readers()
{
    auto readers = KeyedReaders<ArtifactLvUpTableInfo, ArtifactTableInfo, CharLevelTableInfo, CraftTableInfo,
                                DailyRewardTableInfo, ForgeUpgradeCostTableInfo, HeroIconTableInfo, InventoryTableInfo,
                                ItemTableInfo, MainQuestTableInfo, RewardTableInfo, ShopGambleTableInfo,
                                ShopPricePolicyTableInfo, StageInfoTableInfo, SubQuestGroupInfo, SubQuestMemberInfo,
                                SubQuestSlotTableInfo, SysCommonTableInfo, TombInfoTableInfo>();
    for (int map = 0; map < MapInfoTableLoader::MapCount; ++map)
        readers[fmt::format("{}{}", MapInfoTableInfo::File, map)] = [](std::string_view text) {
            ParseRows<MapInfoTableInfo>(text);
        };
    return readers;
}

void BuildTable(Build& build, const Path& source, Reader read)
{
    std::vector<Line> lines = ReadLines(source);
    if (lines.size() < 2)
        throw SourceError({source}, "needs a header line and at least one row");
    if (std::isdigit(static_cast<unsigned char>(lines.front().text.front())))
        throw SourceError({source, lines.front().number}, "the first line must be the header, not a row");
    lines.erase(lines.begin());

    // No final line break: the game would read an empty row after it.
    const std::string text = fmt::to_string(fmt::join(lines | std::views::transform(&Line::text), "\n"));
    try {
        read(text);
    } catch (const TableError& error) {
        throw SourceError({source, lines.at(error.line - 1).number},
                          fmt::format("column {}: '{}' {}", error.column, error.value, error.problem));
    }
    AddScript(build, source.stem(), text, {source});
}

} // namespace

void BuildTables(Build& build)
{
    const std::map<std::string, Reader> readers = Readers();
    build.ForEach(build.Sources("tables", ".csv"), [&](const Path& source) {
        const auto reader = readers.find("Script" / source.stem());
        if (reader == readers.end())
            throw SourceError({source}, "the game has no table of this name");
        BuildTable(build, source, reader->second);
    });
}

} // namespace content
