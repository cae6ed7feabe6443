/*
 * Does the arithmetic of transforms, colours and vectors. A transform is two axes and an origin,
 * so a scale and a turn are simply where the axes point. Where a length or determinant of zero
 * would be divided by, a plain result is given instead.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>

Affine Affine::From(Vec2 position, float angle, Vec2 scale)
{
    if (angle == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = angle * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Apply(const Rect& rect) const
{
    const Vec2 center = Apply(rect.Center());
    const Vec2 half = rect.Size() * 0.5F;
    // A corner reaches furthest where both terms have the same sign, hence the absolute values: a
    // 4 by 2 box turned by 90 degrees reaches 1 across and 2 up.
    const Vec2 reach(std::abs(xAxis.x) * half.x + std::abs(yAxis.x) * half.y,
                     std::abs(xAxis.y) * half.x + std::abs(yAxis.y) * half.y);
    return {center - reach, center + reach};
}

Affine Affine::Inverse() const
{
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    Affine inverse;
    if (determinant != 0) {
        inverse.xAxis = Vec2(yAxis.y, -xAxis.y) / determinant;
        inverse.yAxis = Vec2(-yAxis.x, xAxis.x) / determinant;
    }
    // With determinant 0 the axes are still the plain ones, so this is just the move reversed.
    inverse.origin = -inverse.ApplyToDirection(origin);
    return inverse;
}

std::optional<Color> Color::FromHex(std::string_view hex)
{
    if (hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = hex.data() + hex.size();
    // Eight digits at most cannot overflow; anything but a hex digit stops the reading early.
    if (std::from_chars(hex.data(), end, bits, 16).ptr != end)
        return std::nullopt;
    // Full alpha goes in below: ff8000 becomes ff8000ff.
    if (hex.size() == 6)
        bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Lerp(const Color& from, const Color& to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Vec3 MoveTowards(Vec3 from, Vec3 target, float distance)
{
    const float left = glm::distance(from, target);
    return left <= distance || left == 0 ? target : from + (target - from) * (distance / left);
}

Vec3 Normalized(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Vec3(0);
}
