/*
 * Checks that sums, differences, products and conversions to int stop at the limits of the type
 * instead of overflowing.
 */
#include "engine/core/Capped.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Capped, ArithmeticStopsAtWhatAnIntHolds)
{
    constexpr int Most = std::numeric_limits<int>::max();
    constexpr int Least = std::numeric_limits<int>::min();
    // 99999 * 99999 is 9999800001 and stops at 2147483647; 0 - Least would be one more than Most.
    // Fractions are cut towards zero, so -22.9 gives -22, and a NaN becomes 0.
    const std::pair<int, int> cases[] = {{CappedSum(Most, 1), Most},
                                         {CappedDifference(Least, 1), Least},
                                         {CappedDifference(0, Least), Most},
                                         {CappedProduct(99999, 99999), Most},
                                         {CappedProduct(-2, Most), Least},
                                         {CappedProduct(6, -7), -42},
                                         {CappedInt(22.9), 22},
                                         {CappedInt(-22.9), -22},
                                         {CappedInt(3e38), Most},
                                         {CappedInt(std::numeric_limits<double>::infinity()), Most},
                                         {CappedInt(std::numeric_limits<double>::quiet_NaN()), 0}};
    for (const auto& [capped, expected] : cases)
        EXPECT_EQ(capped, expected);
}
