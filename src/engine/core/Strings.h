#pragma once

// Small operations on UTF-8 text that the standard library lacks. None depends on the locale.

#include <charconv>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The pieces between any of the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);
std::string_view Trim(std::string_view text);
// What follows the last slash or backslash.
std::string_view LastSegment(std::string_view path);
// Changes the ASCII letters only.
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

// Removes the first character from a non-empty text. A malformed sequence reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// The number that the whole text spells, if it does and the number fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

// A hash map that a string_view can search without being copied.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;
