#pragma once

// An object of a template or scene with every `use:` and `repeat:` worked out. Its place may still be relative to
// its parent's box; Layout.h settles that.

#include "tools/content/objects/Scope.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace content {

struct Blueprint {
    static Blueprint Read(const Scope& file, std::string name);

    std::string name;
    Location source;

    glm::dvec3 at{0};
    std::optional<glm::dvec2> size;
    std::optional<glm::dvec2> pivot;  // fractions of a box from its bottom left
    std::optional<glm::dvec2> anchor; // likewise
    std::optional<glm::dvec4> inset;  // left, top, right, bottom

    Json properties = Json::object(); // those that reach the game as they are
    Json components = Json::object();
    std::vector<Blueprint> children;
};

} // namespace content
