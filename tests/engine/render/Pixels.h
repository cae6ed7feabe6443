#pragma once

// For tests that look at what was drawn.

#include "engine/render/Graphics.h"

#include <gmock/gmock.h>

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel White{255, 255, 255, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

inline void PrintTo(const Pixel& pixel, std::ostream* out)
{
    *out << +pixel.r << ' ' << +pixel.g << ' ' << +pixel.b << ' ' << +pixel.a;
}

MATCHER_P(IsAbout, expected, "")
{
    const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
    return near(arg.r, expected.r) && near(arg.g, expected.g) && near(arg.b, expected.b) && near(arg.a, expected.a);
}

// The pixel of a 1280 by 720 picture at a point in interface units.
inline Pixel At(const Image& image, int x, int y)
{
    return image.At(640 + x, 360 - y);
}

// The screen, with this in place of the interface.
inline Image Paint(Action<DrawList&> draw, int width = 1280, int height = 720)
{
    Graphics::Instance().SetOverlay(std::move(draw));
    return Graphics::Instance().Capture(width, height);
}
