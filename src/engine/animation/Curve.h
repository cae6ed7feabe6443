#pragma once

// A value over time, as keys with an easing between each two. Numbers and colours blend; anything else steps.

#include "engine/core/Math.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

// How a key is reached from the one before it. `back` overshoots and settles.
enum class KeyEase { smooth, linear, in, out, back, step };

float Eased(KeyEase ease, float progress);

template <class T>
struct Curve {
    static constexpr bool Blends = std::is_same_v<T, float> || std::is_same_v<T, Color>;

    struct Key {
        float time = 0;
        T value{};
        KeyEase ease = KeyEase::smooth;
    };

    explicit operator bool() const { return !keys.empty(); }

    // The first and last keys hold before and after the rest. Nothing for a curve without keys.
    std::optional<T> At(float time) const
    {
        if (keys.empty())
            return std::nullopt;
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin())
            return next->value;
        const Key& last = *std::prev(next);
        if constexpr (Blends) {
            if (next != keys.end())
                return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
        }
        return last.value;
    }

    // In the order of their times.
    std::vector<Key> keys;
};
