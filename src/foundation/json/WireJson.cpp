/*
 * Supplies the string and integer writers that Json::Dump calls while it walks a value. Text is
 * taken apart into code points and escaped one by one; integers are written bare or quoted by
 * their length.
 */
#include "foundation/json/WireJson.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <iterator>

namespace {

constexpr std::size_t ExactDigits = 15;

void WriteInteger(std::string& out, std::int64_t number)
{
    const std::string text = std::to_string(number);
    // Trailing zeros and the minus sign do not count: -1200 has 2 significant digits. A 1 followed
    // by 18 zeros stays bare, while 1234567890123456 has 16 and is quoted. For 0, npos + 1 wraps
    // to 0, so it stays bare.
    const std::size_t significant = text.find_last_not_of('0') + 1 - (number < 0 ? 1 : 0);
    out += significant > ExactDigits ? '"' + text + '"' : text;
}

void WriteCodeUnit(std::string& out, std::uint32_t unit)
{
    fmt::format_to(std::back_inserter(out), "\\u{:04X}", unit);
}

void WriteCharacter(std::string& out, char32_t character)
{
    switch (character) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\b': out += "\\b"; return;
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\f': out += "\\f"; return;
    case '\r': out += "\\r"; return;
    }
    if (character >= 0x10000) {
        WriteCodeUnit(out, 0xD800 + ((character - 0x10000) >> 10));
        WriteCodeUnit(out, 0xDC00 + (character & 0x3FF));
    } else if (character < 0x20 || character >= 0x7F || character == '<') {
        WriteCodeUnit(out, character);
    } else {
        out += static_cast<char>(character);
    }
}

void WriteText(std::string& out, std::string_view text)
{
    out += '"';
    while (!text.empty())
        WriteCharacter(out, TakeCodePoint(text));
    out += '"';
}

} // namespace

std::string WireJson(const Json& json)
{
    return json.Dump({WriteText, WriteInteger});
}
