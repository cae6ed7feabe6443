#include "foundation/tables/Cells.h"

#include <fmt/core.h>

#include <cmath>

namespace MV::Table {

TableError::TableError(int line, int column, std::string_view value, std::string_view problem)
    : std::runtime_error(fmt::format("line {}, column {}: \"{}\" {}", line, column, value, problem)), line(line),
      column(column), value(value), problem(problem)
{}

Cells Cells::From(int index) const
{
    Cells rest = *this;
    rest.first += index;
    return rest;
}

std::string_view Cells::Text(int index) const
{
    if (index >= Count())
        Fail(index, "is missing: the line ends too early");
    return cells[first + index];
}

template <class T>
T Cells::Number(int index, std::string_view problem) const
{
    std::string_view text = Trim(Text(index));
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    const std::optional<T> number = ParseNumber<T>(text);
    if (!number || !std::isfinite(*number))
        Fail(index, problem);
    return *number;
}

template int Cells::Number<int>(int, std::string_view) const;

int Cells::Int(int index) const
{
    return Number<int>(index, "is not a 32-bit integer");
}

float Cells::Float(int index) const
{
    return Number<float>(index, "is not a number");
}

bool Cells::Word(int index) const
{
    const std::string word = ToLower(Trim(Text(index)));
    if (word != "true" && word != "false")
        Fail(index, "is neither True nor False");
    return word == "true";
}

void Cells::Fail(int index, std::string_view problem) const
{
    throw TableError(line, first + index + 1, index < Count() ? cells[first + index] : "", problem);
}

} // namespace MV::Table
