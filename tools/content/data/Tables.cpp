/*
 * Parses every table source with the row type that its file name calls for, then seals the same
 * text into the output. A map from resource name to parsing function links the two, and the parsed
 * rows are thrown away.
 */
#include "foundation/tables/Tables.h"

#include "tools/content/Steps.h"
#include "tools/content/data/SourceTable.h"

#include <fmt/format.h>

namespace content {

namespace {

using namespace MV::Table;

// Reads a table as the game will, for the errors alone.
using Reader = void (*)(std::string_view text);

template <class... Rows>
std::map<std::string, Reader> KeyedReaders()
{
    // Expands to one map entry for each row type. The lambdas capture nothing, which lets them
    // convert to the plain `Reader` pointer.
    return {{std::string(Rows::File), [](std::string_view text) { KeyedRows<Rows>::Parse(text); }}...};
}

std::map<std::string, Reader> Readers()
{
    auto readers = KeyedReaders<ArtifactLvUpTableInfo, ArtifactTableInfo, CharLevelTableInfo, CraftTableInfo,
                                DailyRewardTableInfo, ForgeUpgradeCostTableInfo, HeroIconTableInfo, InventoryTableInfo,
                                ItemTableInfo, MainQuestTableInfo, RewardTableInfo, ShopGambleTableInfo,
                                ShopPricePolicyTableInfo, StageInfoTableInfo, SubQuestGroupInfo, SubQuestMemberInfo,
                                SubQuestSlotTableInfo, SysCommonTableInfo, TombInfoTableInfo>();
    // Maps have one table each, named by a number put after the common name, from 0 to `MapCount -
    // 1`.
    for (int map = 0; map < MapInfoTableLoader::MapCount; ++map)
        readers[fmt::format("{}{}", MapInfoTableInfo::File, map)] = [](std::string_view text) {
            ParseRows<MapInfoTableInfo>(text);
        };
    return readers;
}

} // namespace

void BuildTables(Build& build)
{
    const std::map<std::string, Reader> readers = Readers();
    build.ForEach(build.Sources("tables", ".csv"), [&](const Path& source) {
        const auto reader = readers.find("Script" / source.stem());
        if (reader == readers.end())
            throw SourceError({source}, "the game has no table of this name");
        const TableSource table(source);
        // Comes before `AddScript`, so a table with a bad cell throws and is not added.
        table.Parse(reader->second);
        AddScript(build, source.stem(), table.Text(), {source});
    });
}

} // namespace content
