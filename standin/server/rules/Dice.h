#pragma once

#include <cstdint>
#include <random>
#include <ranges>

namespace standin {

// The chance behind boxes, rewards and sub quests. The server owns one; one seed gives one sequence of draws.
// Tokens and keys never come from here.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine(seed) {}

    bool Succeeds(float percent) { return static_cast<float>(Below(10'000)) < percent * 100; }

    // One of the entries, as likely as its weight; null when none has any.
    template <class Entries, class WeightOf>
    const std::ranges::range_value_t<Entries>* Pick(const Entries& entries, WeightOf weightOf)
    {
        std::int64_t total = 0;
        for (const auto& entry : entries)
            total += weightOf(entry);
        std::int64_t roll = total > 0 ? Below(total) : 0;
        for (const auto& entry : entries) {
            roll -= weightOf(entry);
            if (roll < 0)
                return &entry;
        }
        return nullptr;
    }

private:
    std::int64_t Below(std::int64_t limit) { return std::uniform_int_distribution<std::int64_t>(0, limit - 1)(engine); }

    std::mt19937_64 engine;
};

} // namespace standin
