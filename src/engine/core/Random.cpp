#include "engine/core/Random.h"

#include "engine/core/ApplicationState.h"
#include "engine/platform/Platform.h"

#include <random>

namespace {

struct Generator {
    std::mt19937_64 next{Platform::Instance().seed};
};

} // namespace

// The standard distributions differ between libraries, and a seed should mean the same run everywhere.
int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(ApplicationState::Get<Generator>().next() % span));
}

float Random::Range(float min, float max)
{
    constexpr int Steps = 1 << 24;
    return min + (max - min) * (static_cast<float>(Range(0, Steps + 1)) / Steps);
}
