#pragma once

#include <string_view>

// The three bytes that the game's UTF-8 files may start with.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

constexpr std::string_view WithoutByteOrderMark(std::string_view text)
{
    return text.substr(text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
}
