#pragma once

// This program replaces the global operator new with one that counts. What C libraries and the graphics driver take
// with malloc is not seen.

#include <cstdint>

namespace bench {

// How often this thread has allocated so far.
std::uint64_t AllocationCount();

template <class Work>
std::uint64_t AllocationsOf(Work work)
{
    const std::uint64_t before = AllocationCount();
    work();
    return AllocationCount() - before;
}

} // namespace bench
