#pragma once

// A point of a box, which templates give by name: "center", "top", "bottom-left" and so on.

#include "engine/core/Math.h"

class Json;

struct Alignment {
    // From the box's bottom left.
    Vec2 fractions{0.5F};

    static Alignment TopLeft() { return {{0, 1}}; }
    bool operator==(const Alignment&) const = default;
};

void ReadJson(const Json& json, Alignment& alignment);
