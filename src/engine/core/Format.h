#pragma once

// Composite formatting, as the text table uses it: "{0}", "{0:00}", "{1:D2}", "{0:N2}", "{0:F1}", "{0:#,##0.#}", with
// "{{" and "}}" for braces. Floats have seven significant digits, and the locale plays no part. A malformed format or a
// missing argument gives the text as it stands.

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
    FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, double, std::string_view> value;
};

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view format, const Args&... args)
{
    return FormatList(format, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(args)...});
}

// A number as "{0}" shows it.
std::string ToText(FormatArgument number);
