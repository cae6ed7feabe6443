/*
 * Cuts, searches and recodes text held as bytes. Split, Trim and LastSegment return views into the
 * caller's text, which must outlive them, while ToLower, ReplaceAll and the two UTF-8 converters
 * build new strings. DecodeUtf8 leaves malformed input to TakeCodePoint; EncodeUtf8 does not check
 * its code points.
 */
#include "engine/core/Strings.h"

#include <array>

std::vector<std::string_view> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> pieces;
    // "a,,b" split at "," gives "a", "" and "b", and an empty text gives one empty piece, so the
    // result is never empty.
    for (;;) {
        const std::size_t end = text.find_first_of(separators);
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view Space = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(Space);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Space) - first + 1);
}

std::string_view LastSegment(std::string_view path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with)
{
    std::string result;
    // An empty what would match at 0 for ever, so it skips the loop. The search goes on behind
    // each match, so inserted text is not itself searched.
    for (std::size_t at = 0; !what.empty() && (at = text.find(what)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return result.append(text);
}

char32_t TakeCodePoint(std::string_view& text)
{
    constexpr char32_t Replacement = 0xfffd;
    // Indexed by the number of following bytes: a point below its entry was spelt with more bytes
    // than it needs.
    constexpr std::array<char32_t, 4> Smallest{0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    if (lead < 0xc0 || lead >= 0xf8)
        return Replacement;

    const std::size_t following = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
    // The mask keeps the lead byte's payload. For E2 82 AC two bytes follow, the mask is 0x0f, and
    // the point grows from 0x2 to 0x82 to 0x20AC.
    char32_t point = lead & (0x3fU >> following);
    for (std::size_t i = 0; i < following; ++i) {
        // The byte that does not fit stays in the text, since it may begin the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return Replacement;
        point = point << 6 | static_cast<char32_t>(text.front() & 0x3f);
        text.remove_prefix(1);
    }
    const bool surrogate = point >= 0xd800 && point <= 0xdfff;
    return point < Smallest[following] || point > 0x10ffff || surrogate ? Replacement : point;
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string points;
    while (!text.empty())
        points += TakeCodePoint(text);
    return points;
}

std::string EncodeUtf8(std::u32string_view text)
{
    constexpr std::array<char32_t, 4> Leads{0, 0xc0, 0xe0, 0xf0};

    std::string bytes;
    for (const char32_t point : text) {
        const std::size_t following = point >= 0x10000 ? 3 : point >= 0x800 ? 2 : point >= 0x80 ? 1 : 0;
        bytes += static_cast<char>(Leads[following] | point >> 6 * following);
        for (std::size_t i = following; i-- > 0;)
            bytes += static_cast<char>(0x80 | (point >> 6 * i & 0x3f));
    }
    return bytes;
}
