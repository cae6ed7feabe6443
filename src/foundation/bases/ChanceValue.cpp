#include "foundation/bases/ChanceValue.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

int ChanceValue::Value(std::span<const int> ratio)
{
    // Weights from the tables may add up past an int; the draw then stops at the largest that an int holds.
    const std::int64_t sum = std::accumulate(ratio.begin(), ratio.end(), std::int64_t{0});
    const std::int64_t drawn = std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max());
    return IndexOf(ratio, Random::Range(0, static_cast<int>(drawn)));
}

int ChanceValue::IndexOf(std::span<const int> ratio, int draw)
{
    std::int64_t left = draw;
    for (int i = 0; i < std::ssize(ratio); ++i) {
        left -= ratio[i];
        if (left <= 0)
            return i;
    }
    return 0;
}
