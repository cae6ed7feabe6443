#pragma once

// A day of the calendar in the device's time zone. Months and days count from 1.

#include <cstdint>

struct LocalDate {
    // Of that many seconds since 1970, UTC.
    static LocalDate At(std::int64_t unixSeconds);

    int year = 0;
    int month = 0;
    int day = 0;
};
