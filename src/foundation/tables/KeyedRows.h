#pragma once

#include "foundation/tables/TableInfo.h"

#include <unordered_map>

// The opened text of a table as rows. Nothing here needs a running application: the stand-in server and the content
// tool read their tables with it, and the game's loaders build on it.
namespace MV::Table {

// One row for each line, also for an empty one. Throws TableError.
template <class Row>
std::vector<Row> ParseRows(std::string_view text)
{
    std::string cleaned(text);
    if constexpr (Row::DropsCarriageReturns)
        std::erase(cleaned, '\r');

    std::vector<Row> rows;
    for (const std::string_view line : Split(cleaned, "\n")) {
        const std::vector<std::string_view> cells = Split(line, Row::Separators);
        rows.push_back(ReadRow<Row>(Cells(cells, static_cast<int>(rows.size()) + 1)));
    }
    return rows;
}

// The rows of one table in file order, found by key. Pointers to rows stay good for as long as the table does.
template <class Row>
class KeyedRows {
public:
    // What a query answers: rows in file order, none when nothing matches.
    using RowList = std::vector<const Row*>;

    // Throws TableError, also for a key that occurs twice.
    static KeyedRows Parse(std::string_view text)
    {
        KeyedRows table;
        table.rows = ParseRows<Row>(text);
        for (int i = 0; i < table.Count(); ++i)
            if (const int key = table.rows[i].Key(); !table.dicInfo.emplace(key, i).second)
                throw TableError(i + 1, 1, std::to_string(key), "is the key of an earlier row");
        return table;
    }

    // Null when there is no such row.
    const Row* GetInfo(int key) const { return After(key, 0); }
    // The row after the one with this key; null when that is absent or the last.
    const Row* GetNextInfo(int key) const { return After(key, 1); }

    const std::vector<Row>& ToList() const { return rows; }
    const Row& Item(int index) const { return rows.at(index); }
    int Count() const { return static_cast<int>(rows.size()); }

    template <class Predicate>
    const Row* First(Predicate matches) const
    {
        for (const Row& row : rows)
            if (matches(row))
                return &row;
        return nullptr;
    }

    template <class Predicate>
    RowList Where(Predicate matches) const
    {
        RowList found;
        for (const Row& row : rows)
            if (matches(row))
                found.push_back(&row);
        return found;
    }

    RowList All() const
    {
        return Where([](const Row&) { return true; });
    }

private:
    const Row* After(int key, int steps) const
    {
        const auto found = dicInfo.find(key);
        return found != dicInfo.end() && found->second + steps < Count() ? &rows[found->second + steps] : nullptr;
    }

    std::vector<Row> rows;
    std::unordered_map<int, int> dicInfo; // key to index
};

} // namespace MV::Table
