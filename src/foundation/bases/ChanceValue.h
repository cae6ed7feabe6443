#pragma once

#include <span>

// A weighted random pick of an index. The first index also wins the draw that equals its weight, which makes it one
// chance in the sum more likely and the last index one less: the tables' weights are tuned to that.
class ChanceValue {
public:
    // Draws from the application's random generator. The weights are not negative; none at all gives 0.
    static int Value(std::span<const int> ratio);

    // The index that a draw from 0 up to, but not including, the sum of the weights stands for.
    static int IndexOf(std::span<const int> ratio, int draw);
};
