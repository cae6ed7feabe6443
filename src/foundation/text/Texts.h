#pragma once

// The texts that many screens put together in the same way.

#include "engine/core/Format.h"
#include "foundation/text/TextLoader.h"

// The text of a key in the current language.
inline std::string TextOf(std::string_view key)
{
    return MV::Language::TextLoader::GetText(key);
}

// The text of a key, used as a format: TextOf("INVEN_006", slots).
template <class First, class... Rest>
std::string TextOf(std::string_view key, const First& first, const Rest&... rest)
{
    return Format(TextOf(key), first, rest...);
}

// "01:02:03". Fractions of a second and whole days are dropped, and what is overdue shows as zero.
std::string ClockText(double seconds);

// "09:59"; an hour is "60:00".
std::string MinutesText(double seconds);

// "3/5", with the 3 in red when it falls short.
std::string HaveNeedText(std::int64_t have, std::int64_t need);

// The tag that starts a green run for an amount that is enough, or a red one. "[-]" ends the run.
constexpr std::string_view EnoughColor(bool isEnough)
{
    return isEnough ? "[00ff00]" : "[ff0000]";
}
