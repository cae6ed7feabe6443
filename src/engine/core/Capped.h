#pragma once

// Sums and products of numbers that come from outside, which may be as large as their type allows.

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

// The nearest that an int can hold; 0 for what is not a number.
inline int CappedInt(double value)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// The sum, or the nearest that an int can hold.
int CappedSum(std::integral auto a, std::integral auto b)
{
    return CappedInt(static_cast<double>(a) + static_cast<double>(b));
}

// The same for a - b.
int CappedDifference(std::integral auto a, int b)
{
    return CappedSum(a, -static_cast<long long>(b));
}

// The product, or the nearest that an int can hold.
int CappedProduct(std::integral auto a, std::integral auto b)
{
    return CappedInt(static_cast<double>(a) * static_cast<double>(b));
}
