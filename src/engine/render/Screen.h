#pragma once

// The measures of the picture, which keeps its shape in any window.

#include "engine/core/Math.h"

// The interface, in its own units: the origin is in the middle and y is up.
constexpr Vec2 ScreenSize{1280, 720};
constexpr Rect ScreenArea{{-640, -360}, {640, 360}};

// Sprites are measured in interface units, wherever they are shown.
constexpr float InterfaceUnitsPerWorldUnit = 80;
