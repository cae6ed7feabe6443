/*
 * Turns Unix seconds into a local day: tm's year 124 and month 0 become 2024 and 1.
 */
#include "engine/platform/LocalDate.h"

#include <ctime>

LocalDate LocalDate::At(std::int64_t unixSeconds)
{
    const std::time_t moment = unixSeconds;
    std::tm date{};
    localtime_r(&moment, &date);
    return {date.tm_year + 1900, date.tm_mon + 1, date.tm_mday};
}
