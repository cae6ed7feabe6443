#include "engine/platform/Clock.h"

#include <chrono>
#include <ctime>

double SystemClock::Steady() const
{
    // Unlike std::chrono::steady_clock, this one counts the time that the machine spent asleep.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double SystemClock::Unix() const
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}
