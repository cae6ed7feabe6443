#pragma once

// Sums and products of numbers that come from outside, which may be as large as their type allows.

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

// The product, or the nearest that an int can hold.
int CappedProduct(std::integral auto a, std::integral auto b)
{
    using Limits = std::numeric_limits<int>;
    const double product = static_cast<double>(a) * static_cast<double>(b);
    return static_cast<int>(std::clamp<double>(product, Limits::min(), Limits::max()));
}
