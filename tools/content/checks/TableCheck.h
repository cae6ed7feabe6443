#pragma once

// All the tables that refer to one another, and the way to report a row that breaks a rule.

#include "foundation/tables/Tables.h"
#include "tools/content/data/SourceTable.h"

#include <fmt/format.h>

#include <tuple>

// The checks of the tables against each other and against the rest of the content.
namespace content {

class TableCheck {
public:
    explicit TableCheck(Build& checked) : build(checked), tables(Read(checked, std::type_identity<Tables>())) {}

    template <class Row>
    const SourceTable<Row>& Table() const
    {
        return std::get<SourceTable<Row>>(tables);
    }

    template <class Row>
    const std::vector<Row>& Rows() const
    {
        return Table<Row>().ToList();
    }

    // Reports the problem at the row's line unless the rule holds.
    template <class Row, class... Args>
    void Require(bool holds, const Row& row, fmt::format_string<Args...> problem, Args&&... args) const
    {
        if (!holds)
            build.Report(SourceError(Table<Row>().PlaceOf(row), fmt::format(problem, std::forward<Args>(args)...)));
    }

    // Reports the problem against the whole table unless the rule holds, as for a row that it lacks.
    template <class Row, class... Args>
    void RequireOfTable(bool holds, fmt::format_string<Args...> problem, Args&&... args) const
    {
        if (!holds)
            build.Report(SourceError(Table<Row>().Whole(), fmt::format(problem, std::forward<Args>(args)...)));
    }

    Build& build;

private:
    template <class... Row>
    using TablesOf = std::tuple<SourceTable<Row>...>;
    using Tables =
        TablesOf<MV::Table::ArtifactTableInfo, MV::Table::ArtifactLvUpTableInfo, MV::Table::CharLevelTableInfo,
                 MV::Table::CraftTableInfo, MV::Table::DailyRewardTableInfo, MV::Table::ForgeUpgradeCostTableInfo,
                 MV::Table::HeroIconTableInfo, MV::Table::InventoryTableInfo, MV::Table::ItemTableInfo,
                 MV::Table::MainQuestTableInfo, MV::Table::RewardTableInfo, MV::Table::ShopGambleTableInfo,
                 MV::Table::ShopPricePolicyTableInfo, MV::Table::StageInfoTableInfo, MV::Table::SubQuestGroupInfo,
                 MV::Table::SubQuestMemberInfo, MV::Table::SubQuestSlotTableInfo, MV::Table::SysCommonTableInfo,
                 MV::Table::TombInfoTableInfo>;

    template <class... Each>
    static Tables Read(const Build& from, std::type_identity<std::tuple<Each...>>)
    {
        return {Each(from)...};
    }

    Tables tables;
};

// Every id, text key, sprite and file that a row names exists.
void CheckReferences(const TableCheck& check);

// The tables have the shape that the game's rules take for granted.
void CheckAssumptions(const TableCheck& check);

// Nothing is asked for before it can be had. Counts on the other two checks having passed.
void CheckProgression(const TableCheck& check);

} // namespace content
