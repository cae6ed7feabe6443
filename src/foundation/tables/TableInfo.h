#pragma once

#include "foundation/tables/Cells.h"

#include <array>

// How a row is filled from the cells of its line: field by field, in the order of its FIELDS list.
namespace MV::Table {

// The base of every row. A row type names its File and its Key(), and may hide these defaults of the file's format.
struct TableInfo {
    static constexpr std::string_view Separators = ",";
    static constexpr bool DropsCarriageReturns = false;
};

// A column that is passed over, whatever it holds.
struct SkippedCell {
    int Parse(Cells) { return 1; }
};

// Reads one value from the first cells and tells how many it used.
template <class T>
int ReadCells(Cells cells, T& value)
{
    if constexpr (IParsable<T>)
        return value.Parse(cells);
    else if constexpr (std::is_enum_v<T>)
        value = cells.Enum<T>(0);
    else if constexpr (std::is_same_v<T, bool>)
        value = cells.Int(0) != 0;
    else if constexpr (std::is_same_v<T, int>)
        value = cells.Int(0);
    else if constexpr (std::is_same_v<T, float>)
        value = cells.Float(0);
    else
        value = cells.Text(0);
    return 1;
}

template <class T, std::size_t N>
int ReadCells(Cells cells, std::array<T, N>& values)
{
    int used = 0;
    for (T& value : values) {
        if constexpr (std::is_same_v<T, bool>)
            value = cells.Word(used++);
        else
            used += ReadCells(cells.From(used), value);
    }
    return used;
}

// An empty cell stands for its whole field, however many cells that usually takes, and leaves it at its preset.
// So do the cells that a short line lacks.
template <class Row>
Row ReadRow(Cells cells)
{
    Row row;
    if constexpr (IParsable<Row>) {
        row.Parse(cells);
    } else {
        VisitFields(row, [&](std::string_view, auto& field) {
            if (cells.Count() > 0)
                cells = cells.From(cells.Text(0).empty() ? 1 : ReadCells(cells, field));
        });
    }
    return row;
}

} // namespace MV::Table
