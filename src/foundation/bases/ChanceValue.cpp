#include "foundation/bases/ChanceValue.h"

#include "engine/core/Random.h"

#include <numeric>

int ChanceValue::Value(std::span<const int> ratio)
{
    return IndexOf(ratio, Random::Range(0, std::accumulate(ratio.begin(), ratio.end(), 0)));
}

int ChanceValue::IndexOf(std::span<const int> ratio, int draw)
{
    for (int i = 0; i < std::ssize(ratio); ++i) {
        draw -= ratio[i];
        if (draw <= 0)
            return i;
    }
    return 0;
}
