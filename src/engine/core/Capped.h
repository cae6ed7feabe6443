#pragma once

// Sums of numbers that come from outside, which may be as large as their type allows.

#include <algorithm>
#include <concepts>
#include <limits>

// The sum, or the nearest that an int can hold.
int CappedSum(std::integral auto a, std::integral auto b)
{
    using Limits = std::numeric_limits<int>;
    const double sum = static_cast<double>(a) + static_cast<double>(b);
    return static_cast<int>(std::clamp<double>(sum, Limits::min(), Limits::max()));
}

// The same for a - b.
int CappedDifference(std::integral auto a, int b)
{
    return CappedSum(a, -static_cast<long long>(b));
}
