/*
 * Walks the tree from the root down, giving each object its final place and size before its
 * children, which are measured against its box. Places are added to the `at` already there, which
 * thus acts as an offset.
 */
#include "tools/content/objects/Layout.h"

#include <fmt/format.h>

namespace content {

namespace {

// Measured from the origin of the object whose children it holds.
struct Box {
    glm::dvec2 bottomLeft;
    glm::dvec2 size;
};

constexpr Box Screen{{-640, -360}, {1280, 720}};
constexpr glm::dvec2 Center{0.5, 0.5};

void LayOut(Blueprint& object, const std::optional<Box>& parent)
{
    if ((object.inset || object.anchor) && !parent)
        throw SourceError(object.source,
                          fmt::format("'{}' is placed by its parent's box, but the parent has no size", object.name));

    const glm::dvec2 pivot = object.pivot.value_or(Center);
    if (object.inset) {
        // Insets are stored as left, top, right, bottom, hence the crossed components. An inset of
        // 10 on the screen gives 1260 by 700, centred on (0, 0).
        const glm::dvec2 leftBottom(object.inset->x, object.inset->w);
        const glm::dvec2 rightTop(object.inset->z, object.inset->y);
        object.size = parent->size - leftBottom - rightTop;
        object.at += glm::dvec3(parent->bottomLeft + leftBottom + pivot * *object.size, 0);
    } else if (object.anchor) {
        object.at += glm::dvec3(parent->bottomLeft + *object.anchor * parent->size, 0);
    }

    std::optional<Box> box;
    // The object's origin is its pivot: 100 by 40 about the centre starts at (-50, -20).
    if (object.size)
        box = Box{-pivot * *object.size, *object.size};
    else if (glm::dvec2(object.at) == glm::dvec2(0))
        box = parent;
    for (Blueprint& child : object.children)
        LayOut(child, box);
}

} // namespace

void LayOut(Blueprint& root)
{
    LayOut(root, Screen);
}

} // namespace content
