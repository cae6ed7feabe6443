/*
 * Escapes byte by byte, so a multi-byte UTF-8 character becomes several escapes: "é" gives
 * "%c3%a9".
 */
#include "engine/net/EscapeUrl.h"

#include <fmt/core.h>

std::string EscapeUrl(std::string_view text)
{
    // The percent and plus signs must be listed, or literal ones would look like escapes and
    // spaces.
    constexpr std::string_view Reserved = R"(@&;:<>=?"'/\!#%+$,{}|^[]`)";
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (character == ' ')
            escaped += '+';
        else if (byte < 0x20 || byte >= 0x7f || Reserved.find(character) != std::string_view::npos)
            escaped += fmt::format("%{:02x}", byte);
        else
            escaped += character;
    }
    return escaped;
}
