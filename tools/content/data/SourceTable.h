#pragma once

// The rows of one table, for checks that must say which line is at fault.

#include "foundation/tables/KeyedRows.h"
#include "tools/content/data/Script.h"

namespace content {

// A table's source without its header and comments: the text that the game reads, and where each row was written.
class TableSource {
public:
    explicit TableSource(Path source);

    const std::string& Text() const { return text; }
    Location PlaceOf(std::size_t rowIndex) const { return {path, lines.at(rowIndex).number}; }
    Location Whole() const { return {path, 0}; }

    // Reads the text as the game will. A bad cell is thrown as a SourceError.
    template <class Parser>
    auto Parse(Parser parser) const
    {
        try {
            return parser(text);
        } catch (const MV::Table::TableError& error) {
            throw Placed(error);
        }
    }

private:
    SourceError Placed(const MV::Table::TableError& error) const;

    Path path;
    std::vector<Line> lines;
    std::string text;
};

template <class Row>
class SourceTable : public MV::Table::KeyedRows<Row> {
public:
    explicit SourceTable(const Build& build)
        : SourceTable(TableSource(build.assets / "tables" / Path(Row::File).filename().concat(".csv")))
    {}

    Location PlaceOf(const Row& row) const { return source.PlaceOf(&row - this->ToList().data()); }
    Location Whole() const { return source.Whole(); }

private:
    using Rows = MV::Table::KeyedRows<Row>;

    explicit SourceTable(TableSource read) : Rows(read.Parse(&Rows::Parse)), source(std::move(read)) {}

    TableSource source;
};

} // namespace content
