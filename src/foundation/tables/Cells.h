#pragma once

#include "engine/core/Strings.h"
#include "engine/data/Fields.h"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace MV::Table {

// Why a table cannot be read. Lines and columns count from 1.
class TableError : public std::runtime_error {
public:
    TableError(int line, int column, std::string_view value, std::string_view problem);

    int line;
    int column;
    std::string value;
    std::string problem;
};

// A view of the cells of one table line, from some column to the end. Every reading counts from the view's first cell
// and throws TableError for a cell that is malformed or lies beyond the end of the line.
class Cells {
public:
    Cells(std::span<const std::string_view> cells, int line) : cells(cells), line(line) {}

    int Count() const { return static_cast<int>(cells.size()) - first; }
    Cells From(int index) const;

    std::string_view Text(int index) const;
    int Int(int index) const;
    float Float(int index) const;
    // The word True or False, in any case.
    bool Word(int index) const;

    // A member's name in exact case, or a number.
    template <class E>
    E Enum(int index) const
    {
        if (const auto member = EnumFromName<E>(Trim(Text(index))))
            return *member;
        return static_cast<E>(Number<int>(index, "is not one of the column's names"));
    }

    [[noreturn]] void Fail(int index, std::string_view problem) const;

private:
    template <class T>
    T Number(int index, std::string_view problem) const;

    std::span<const std::string_view> cells;
    int line;
    int first = 0;
};

// A record that fills itself from the first of the given cells and tells how many it used.
template <class T>
concept IParsable = requires(T record, Cells cells)
{
    {
        record.Parse(cells)
        } -> std::same_as<int>;
};

} // namespace MV::Table
