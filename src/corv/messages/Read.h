#pragma once

#include "engine/core/Strings.h"
#include "engine/data/JsonFields.h"

// Reads what the SDK answers. Unlike FromJson this never fails: a field that is absent or of the wrong kind keeps its
// default, and the rest of its record is read all the same.

namespace corv {

// Says whether `json` was of the right kind.
template <class T>
bool ReadInto(const Json& json, T& value)
{
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (detail::Optional<T>) {
        if (!ReadInto(json, value.emplace()))
            value.reset();
        return value.has_value();
    } else if constexpr (Record<T>) {
        VisitFields(value, [&](std::string_view name, auto& field) { ReadInto(json[name], field); });
        return json.IsObject();
    } else if constexpr (NamedEnum<T>) {
        const auto named = json.IsString() ? EnumFromName<T>(json.AsString()) : std::nullopt;
        value = named.value_or(value);
        return named.has_value();
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        try {
            FromJson(json, value);
        } catch (const JsonError&) {
            return false;
        }
    } else {
        if (!json.IsArray())
            return false;
        // A name that the enumeration lacks is left out; any other element keeps its place, for lists that go in pairs.
        for (const Json& item : json.AsArray())
            if (!ReadInto(item, value.emplace_back()) && NamedEnum<typename T::value_type>)
                value.pop_back();
    }
    return true;
}

template <class T>
T Read(const Json& object, std::string_view key, T fallback = {})
{
    ReadInto(object[key], fallback);
    return fallback;
}

// For the few names that the SDK may spell in either case.
template <NamedEnum Enum>
std::optional<Enum> ReadAnyCase(const Json& object, std::string_view key)
{
    const std::string name = ToLower(Read<std::string>(object, key));
    for (const auto& entry : EnumNames(Enum{}))
        if (ToLower(entry.name) == name)
            return entry.value;
    return std::nullopt;
}

} // namespace corv
