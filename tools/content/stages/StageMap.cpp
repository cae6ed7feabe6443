/*
 * Parses a stage's text map into rows of characters and answers questions about its cells. The
 * constructor checks characters, width and height before the map can be used; the searches then go
 * through Is and At, and Fail turns a cell back into its line in the source for the message.
 */
#include "tools/content/stages/StageMap.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace content {

namespace {

constexpr std::string_view Characters = ".,~#TDSE-|+oH123456";

} // namespace

StageMap::StageMap(const Yaml& text) : source(text.source)
{
    Location where = source;
    for (const std::string_view line : Split(Trim(text.Text()), "\n")) {
        ++where.line;
        // What follows a blank is the author's note.
        const std::string_view row = line.substr(0, line.find(' '));
        if (const std::size_t bad = row.find_first_not_of(Characters); bad != row.npos)
            throw SourceError(where, fmt::format("column {} is none of the characters {}", bad, Characters));
        if (row.size() != Width)
            throw SourceError(where, fmt::format("a row has {} characters, and this one has {}", Width, row.size()));
        // The text is read from the top down, so each row goes in front of the earlier ones and
        // rows[0] ends up as the bottom row, as y requires.
        rows.emplace(rows.begin(), row);
    }
    if (Height() % PageHeight != 0 || Height() > MaxPages * PageHeight)
        text.Fail(fmt::format("a map has 1 to {} pages of {} rows, not {} rows", MaxPages, PageHeight, Height()));
}

bool StageMap::Contains(Cell cell) const
{
    return cell.x >= 0 && cell.x < Width && cell.y >= 0 && cell.y < Height();
}

std::vector<Cell> StageMap::Cells() const
{
    return CellsOf(Characters);
}

std::vector<Cell> StageMap::CellsOf(std::string_view characters) const
{
    std::vector<Cell> cells;
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width; ++x)
            if (Is({x, y}, characters))
                cells.emplace_back(x, y);
    return cells;
}

Cell StageMap::Only(char character, std::string_view meaning) const
{
    const std::vector<Cell> cells = CellsOf({&character, 1});
    if (cells.empty())
        throw SourceError(source, fmt::format("the map has no {} ('{}')", meaning, character));
    if (cells.size() > 1)
        Fail(cells[1], fmt::format("a second {}", meaning));
    return cells.front();
}

void StageMap::Fail(Cell cell, const std::string& what) const
{
    // Undoes the reversed order of the rows: in a map of 9, row 8 is one line below source.line
    // and row 0 is nine below it.
    throw SourceError({source.file, source.line + Height() - cell.y},
                      fmt::format("[{}, {}]: {}", cell.x, cell.y, what));
}

} // namespace content
