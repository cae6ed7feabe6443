/*
 * Turns a table's source into the text to parse while keeping each row's line number. The
 * constructor must drop the header after checking it, since from then on `lines[i]` is taken to be
 * row `i`.
 */
#include "tools/content/data/SourceTable.h"

#include <fmt/format.h>

#include <ranges>

namespace content {

TableSource::TableSource(Path source) : path(std::move(source)), lines(ReadLines(path))
{
    if (lines.size() < 2)
        throw SourceError({path}, "needs a header line and at least one row");
    if (std::isdigit(static_cast<unsigned char>(lines.front().text.front())))
        throw SourceError({path, lines.front().number}, "the first line must be the header, not a row");
    lines.erase(lines.begin());

    // No final line break: the game would read an empty row after it.
    text = fmt::to_string(fmt::join(lines | std::views::transform(&Line::text), "\n"));
}

SourceError TableSource::Placed(const MV::Table::TableError& error) const
{
    return {PlaceOf(error.line - 1), fmt::format("column {}: '{}' {}", error.column, error.value, error.problem)};
}

} // namespace content
