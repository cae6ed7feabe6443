/*
 * Converts vectors, colours and texts to and from JSON, with one overload for each type. A value
 * of the wrong kind or shape is refused with a JsonError. Each call of RethrowIn puts one more
 * member name in front of the message, so nested calls build a path such as "items: count:
 * expected a whole number".
 */
#include "engine/data/JsonFields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

template <class Vector>
void ReadVector(const Json& json, Vector& vector)
{
    if (json.IsNumber()) {
        vector = Vector(static_cast<float>(json.AsNumber()));
        return;
    }
    const Json::Array& numbers = json.AsArray();
    const auto count = static_cast<int>(numbers.size());
    if (count < 2 || count > Vector::length())
        detail::Refuse("list of the wrong length");
    // A list may be shorter than the vector, so the components it does not reach keep what this
    // sets.
    vector = Vector(0);
    for (int i = 0; i < count; ++i)
        vector[i] = static_cast<float>(numbers[static_cast<std::size_t>(i)].AsNumber());
}

} // namespace

void ReadJson(const Json& json, Vec2& vector)
{
    ReadVector(json, vector);
}

void ReadJson(const Json& json, Vec3& vector)
{
    ReadVector(json, vector);
}

void ReadJson(const Json& json, Color& color)
{
    // A value that is not a text and a text that is no colour both end up empty here and get the
    // same message.
    const auto read = json.IsString() ? Color::FromHex(json.AsString()) : std::nullopt;
    if (!read)
        detail::Refuse(R"(expected a colour in quotes, "rrggbb" or "rrggbbaa")");
    color = *read;
}

void ReadJson(const Json& json, Json& copy)
{
    copy = json;
}

void ReadJson(const Json& json, std::string& text)
{
    // A whole number is accepted as a text, so 42 reads as "42"; other kinds throw in AsString.
    text = json.IsInteger() ? std::to_string(json.AsInteger()) : json.AsString();
}

Json WriteJson(const Vec2& vector)
{
    return Json::Array{vector.x, vector.y};
}

Json WriteJson(const Vec3& vector)
{
    return Json::Array{vector.x, vector.y, vector.z};
}

Json WriteJson(const Color& color)
{
    std::string hex;
    // Clamping keeps each channel to two digits: 0.5 becomes 127.5, rounds to 128 and is written
    // as 80. Alpha is written even when it is 1.
    for (const float channel : {color.r, color.g, color.b, color.a})
        hex += fmt::format("{:02x}", std::lround(std::clamp(channel, 0.0F, 1.0F) * 255));
    return hex;
}

std::int64_t detail::ReadInteger(const Json& json)
{
    // The text "42" reads as 42. A text that is not wholly a number goes on to AsInteger, which
    // throws.
    const auto quoted = json.IsString() ? ParseNumber<std::int64_t>(json.AsString()) : std::nullopt;
    return quoted ? *quoted : json.AsInteger();
}

void detail::Refuse(std::string_view problem, std::string_view name)
{
    throw JsonError(name.empty() ? std::string(problem) : fmt::format("{} \"{}\"", problem, name));
}

void detail::RethrowIn(std::string_view member, const JsonError& error)
{
    throw JsonError(fmt::format("{}: {}", member, error.what()));
}
