/*
 * Builds the time and amount strings; both time formats first reduce their input to whole seconds
 * that are not negative.
 */
#include "foundation/text/Texts.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

std::int64_t WholeSeconds(double seconds)
{
    // 59.9 becomes 59 and -5.0 becomes 0.
    return static_cast<std::int64_t>(std::max(seconds, 0.0));
}

} // namespace

std::string ClockText(double seconds)
{
    const std::int64_t whole = WholeSeconds(seconds);
    // 90061 seconds are a day, an hour, a minute and a second, and show as "01:01:01".
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
}

std::string MinutesText(double seconds)
{
    const std::int64_t whole = WholeSeconds(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string HaveNeedText(std::int64_t have, std::int64_t need)
{
    return Format(have < need ? "[ff0000]{0}[-]/{1}" : "{0}/{1}", have, need);
}
