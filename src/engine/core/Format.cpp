/*
 * Fills the items of a format string with arguments, in one pass from left to right. FormatList
 * copies plain text and hands what stands between braces to FormatItem, which picks the argument
 * and has ParseLayout read what follows the colon. A number with a layout is then turned into
 * plain digits, and LayOut alone pads, groups and trims them and sets the sign. A failure on the
 * way comes back as nullopt, on which FormatList drops its work and returns the format untouched.
 */
#include "engine/core/Format.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

// Bounds the padding that a format can ask for: D99 is read, D100 is refused.
constexpr std::size_t MaxDigits = 99;

// How a number is to be written out.
struct Layout {
    std::size_t minWhole = 1;
    std::size_t minDecimals = 0;
    std::size_t maxDecimals = 0;
    bool grouped = false;
};

std::optional<Layout> ParseLayout(std::string_view text)
{
    // The text must not be empty, which FormatItem sees to.
    if (const char letter = ToLower(text).front(); letter == 'd' || letter == 'n' || letter == 'f') {
        const auto digits = text.size() == 1 ? (letter == 'd' ? 1 : 2) : ParseNumber<std::size_t>(text.substr(1));
        if (!digits || *digits > MaxDigits)
            return std::nullopt;
        if (letter == 'd')
            return Layout{.minWhole = std::max<std::size_t>(*digits, 1)};
        return Layout{.minDecimals = *digits, .maxDecimals = *digits, .grouped = letter == 'n'};
    }

    const auto halves = Split(text, ".");
    if (text.size() > MaxDigits || halves.size() > 2 || text.find_first_not_of("0#,.") != std::string_view::npos)
        return std::nullopt;
    const auto zeros = [](std::string_view half) { return static_cast<std::size_t>(std::ranges::count(half, '0')); };
    const std::string_view decimals = halves.size() == 2 ? halves[1] : "";
    // So #,##0.# asks for at least one whole digit and at most one decimal, with grouping.
    return Layout{zeros(halves[0]), zeros(decimals), decimals.size(), halves[0].find(',') != std::string_view::npos};
}

// The digits of the number without its sign. It is cut to seven digits first, so that 2.675 counts as a half.
std::string Magnitude(double number, std::size_t decimals)
{
    const double shown = ParseNumber<double>(fmt::format("{:.7g}", std::abs(number))).value_or(0);
    // The tiny push upwards makes 2.675, which a double holds as slightly less, come out as 2.68
    // and not 2.67.
    return fmt::format("{:.{}f}", shown * (1 + 1e-15), decimals);
}

std::string LayOut(bool negative, std::string_view digits, const Layout& layout)
{
    const auto halves = Split(digits, ".");
    // A lone 0 is left to minWhole to put back, so 0.5 is .5 under #.0 and 0.5 under 0.0.
    std::string whole(halves[0] == "0" ? "" : halves[0]);
    if (whole.size() < layout.minWhole)
        whole.insert(0, layout.minWhole - whole.size(), '0');
    // From the right: 1234567 becomes 1234,567 and then 1,234,567.
    for (std::size_t at = whole.size(); layout.grouped && at > 3; at -= 3)
        whole.insert(at - 3, 1, ',');

    std::string decimals(halves.size() == 2 ? halves[1] : "");
    decimals.resize(layout.maxDecimals, '0');
    while (decimals.size() > layout.minDecimals && decimals.back() == '0')
        decimals.pop_back();

    // What rounds to zero loses its minus: -0.04 under F1 is 0.0.
    const bool zero = digits.find_first_not_of("0.") == std::string_view::npos;
    return fmt::format("{}{}{}{}", negative && !zero ? "-" : "", whole, decimals.empty() ? "" : ".", decimals);
}

// What stands between the braces, filled in.
std::optional<std::string> FormatItem(std::string_view item, std::span<const FormatArgument> arguments)
{
    const std::size_t colon = item.find(':');
    const auto index = ParseNumber<std::size_t>(item.substr(0, colon));
    if (!index || *index >= arguments.size())
        return std::nullopt;

    const auto& value = arguments[*index].value;
    const auto* real = std::get_if<double>(&value);
    if (colon == std::string_view::npos || colon + 1 == item.size() ||
        std::holds_alternative<std::string_view>(value) || (real && !std::isfinite(*real)))
        return ToText(arguments[*index]);

    const auto layout = ParseLayout(item.substr(colon + 1));
    if (!layout)
        return std::nullopt;
    if (real)
        return LayOut(*real < 0, Magnitude(*real, layout->maxDecimals), *layout);
    // The sign is cut from the text, as the smallest int64 has no positive counterpart to negate
    // it to.
    const std::string digits = std::to_string(std::get<std::int64_t>(value));
    const bool negative = digits.front() == '-';
    return LayOut(negative, std::string_view(digits).substr(negative ? 1 : 0), *layout);
}

} // namespace

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments)
{
    std::string result;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c != '{' && c != '}') {
            result += c;
        } else if (at + 1 < format.size() && format[at + 1] == c) {
            // Adds one brace of the pair and steps over the other.
            result += format[at++];
        } else {
            const std::size_t end = format.find('}', at);
            const auto item = c == '{' && end != std::string_view::npos
                                  ? FormatItem(format.substr(at + 1, end - at - 1), arguments)
                                  : std::nullopt;
            if (!item)
                return std::string(format);
            result += *item;
            at = end;
        }
    }
    return result;
}

std::string ToText(FormatArgument number)
{
    if (const auto* whole = std::get_if<std::int64_t>(&number.value))
        return std::to_string(*whole);
    // Zero is set apart so that negative zero does not show as -0.
    if (const auto* real = std::get_if<double>(&number.value))
        return *real == 0 ? "0" : fmt::format("{:.7G}", *real);
    return std::string(std::get<std::string_view>(number.value));
}
