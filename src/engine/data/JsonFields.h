#pragma once

// Reads and writes records, lists, maps with text keys, optionals, enumerations and plain values as JSON. Another type
// joins by overloading `void ReadJson(const Json&, T&)` and `Json WriteJson(const T&)`.

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/data/Fields.h"
#include "engine/data/Json.h"

#include <utility>

// A vector is a list of its numbers, or one number for all; a colour is "rrggbb" or "rrggbbaa".
void ReadJson(const Json& json, Vec2& vector);
void ReadJson(const Json& json, Vec3& vector);
void ReadJson(const Json& json, Color& color);
void ReadJson(const Json& json, Json& copy);
// A whole number is taken as its digits.
void ReadJson(const Json& json, std::string& text);
Json WriteJson(const Vec2& vector);
Json WriteJson(const Vec3& vector);
Json WriteJson(const Color& color);

// Peers may send members that a record does not know; in content, such a member is a misspelling.
enum class UnknownMembers { Ignore, Refuse };

namespace detail {

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept TextMap = std::same_as<typename T::key_type, std::string> && requires
{
    typename T::mapped_type;
};
template <class T>
concept GrowingList = requires(T list)
{
    list.push_back(typename T::value_type{});
};

// Also of a text of digits, which is how a number too long for a double travels.
std::int64_t ReadInteger(const Json& json);
[[noreturn]] void Refuse(std::string_view problem, std::string_view name = {});
// Throws the error again with the member that it happened in.
[[noreturn]] void RethrowIn(std::string_view member, const JsonError& error);

} // namespace detail

// Null, like an absent member, leaves the value as it is (but empties an optional). Throws JsonError, which names the
// member that is wrong.
template <class T>
void FromJson(const Json& json, T& value, UnknownMembers unknown = UnknownMembers::Ignore)
{
    if constexpr (detail::Optional<T>) {
        if (json.IsNull())
            value.reset();
        else
            FromJson(json, value.emplace(), unknown);
    } else if (json.IsNull()) {
        return;
    } else if constexpr (requires { ReadJson(json, value); }) {
        ReadJson(json, value);
    } else if constexpr (std::same_as<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::integral<T>) {
        const std::int64_t number = detail::ReadInteger(json);
        if (!std::in_range<T>(number))
            detail::Refuse("number out of range");
        value = static_cast<T>(number);
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(json.AsNumber());
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>) {
            if (json.IsString()) {
                const auto named = EnumFromName<T>(json.AsString());
                if (!named)
                    detail::Refuse("unknown name", json.AsString());
                value = *named;
                return;
            }
        }
        std::underlying_type_t<T> number{};
        FromJson(json, number);
        value = static_cast<T>(number);
    } else if constexpr (Record<T>) {
        for (const Json::Member& member : json.AsObject()) {
            bool known = false;
            try {
                VisitFields(value, [&](std::string_view name, auto& field) {
                    if (name == member.first) {
                        known = true;
                        FromJson(member.second, field, unknown);
                    }
                });
            } catch (const JsonError& error) {
                detail::RethrowIn(member.first, error);
            }
            if (!known && unknown == UnknownMembers::Refuse)
                detail::Refuse("unknown key", member.first);
        }
    } else if constexpr (detail::TextMap<T>) {
        value.clear();
        for (const auto& [key, member] : json.AsObject()) {
            try {
                FromJson(member, value[key], unknown);
            } catch (const JsonError& error) {
                detail::RethrowIn(key, error);
            }
        }
    } else if constexpr (detail::GrowingList<T>) {
        value.clear();
        for (const Json& item : json.AsArray()) {
            typename T::value_type element{};
            FromJson(item, element, unknown);
            value.push_back(std::move(element));
        }
    } else {
        const Json::Array& items = json.AsArray();
        if (items.size() != std::size(value))
            detail::Refuse("list of the wrong length");
        for (std::size_t i = 0; i < items.size(); ++i)
            FromJson(items[i], value[i], unknown);
    }
}

template <class T>
T FromJson(const Json& json, UnknownMembers unknown = UnknownMembers::Ignore)
{
    T value{};
    FromJson(json, value, unknown);
    return value;
}

// A record's own fields come before its base's. An enumeration is written as its number, an empty optional as null.
template <class T>
Json ToJson(const T& value)
{
    if constexpr (detail::Optional<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, Json> ||
                         std::convertible_to<const T&, std::string_view>) {
        return Json(value);
    } else if constexpr (requires { WriteJson(value); }) {
        return WriteJson(value);
    } else if constexpr (Record<T>) {
        Json json = Json::Object();
        VisitFields<FieldOrder::OwnFirst>(
            value, [&](std::string_view name, const auto& field) { json.Set(name, ToJson(field)); });
        return json;
    } else if constexpr (detail::TextMap<T>) {
        Json json = Json::Object();
        for (const auto& [key, member] : value)
            json.Set(key, ToJson(member));
        return json;
    } else {
        Json json = Json::Array();
        for (const auto& item : value)
            json.Append(ToJson(item));
        return json;
    }
}
