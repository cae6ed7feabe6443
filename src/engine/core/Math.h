#pragma once

// The few shapes and the colour that the engine computes with. All are plain values; y is up.

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <optional>
#include <string_view>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5F; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& r) const
    {
        return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
    }
    Rect Intersection(const Rect& r) const { return {glm::max(min, r.min), glm::min(max, r.max)}; }
    Rect Union(const Rect& r) const { return {glm::min(min, r.min), glm::max(max, r.max)}; }
    bool operator==(const Rect&) const = default;
};

// A 2D transform: where the two axes point, and where the origin lies.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    // Scales, then turns by degrees against the clock, then moves.
    static Affine From(Vec2 position, float angle, Vec2 scale);

    Vec2 ApplyToDirection(Vec2 d) const { return {xAxis.x * d.x + yAxis.x * d.y, xAxis.y * d.x + yAxis.y * d.y}; }
    Vec2 Apply(Vec2 p) const
    {
        return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
    }
    // The upright box around the transformed rectangle.
    Rect Apply(const Rect& rect) const;
    // A transform of scale 0 has no inverse; the result then undoes only its move.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const
    {
        return {ApplyToDirection(inner.xAxis), ApplyToDirection(inner.yAxis), Apply(inner.origin)};
    }
};

// Straight (not premultiplied) colour, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Reads "rrggbb" or "rrggbbaa".
    static std::optional<Color> FromHex(std::string_view hex);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    bool operator==(const Color&) const = default;
};

template <class T>
T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

Color Lerp(const Color& from, const Color& to, float t);

// Where column x of row y lies in a grid of that width kept row by row. The sum is taken in size_t, which a large
// picture's count of pixels needs.
constexpr std::size_t GridIndex(int x, int y, int width)
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

// A step of at most `distance` towards the target, which it never passes.
Vec3 MoveTowards(Vec3 from, Vec3 target, float distance);

// The direction of the vector; zero for the zero vector.
Vec3 Normalized(Vec3 vector);
