#pragma once

#include "engine/data/Fields.h"

#include <fmt/format.h>

#include <string>

// The log texts of the SDK's records.

namespace corv {

template <class T>
std::string LogValue(const T& value)
{
    if constexpr (std::same_as<T, bool>)
        return value ? "True" : "False";
    else if constexpr (NamedEnum<T>)
        return std::string(EnumName(value));
    else
        return fmt::to_string(value);
}

// `opening`, then "name = value" for every field, and the closing brace.
template <Record T>
std::string LogText(std::string opening, const T& record)
{
    std::string_view separator;
    VisitFields(record, [&](std::string_view name, const auto& field) {
        opening += fmt::format("{}{} = {}", std::exchange(separator, ", "), name, LogValue(field));
    });
    return opening + " }\n";
}

} // namespace corv
