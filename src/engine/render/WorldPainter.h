#pragma once

// Finds the cameras and the renderers of the world, and draws what a camera sees in sorting order. Graphics owns it;
// its lists keep their memory from frame to frame.

#include "engine/scene/Object.h"

#include <compare>
#include <optional>
#include <span>
#include <vector>

class Camera;
class DrawList;
class Renderer;
class SpriteRenderer;

class WorldPainter {
public:
    // Looks through the scene tree, if that has changed. What it finds is good until it changes again.
    void Gather();
    // The enabled ones, lowest depth first.
    std::span<const Camera* const> Cameras() const { return cameras; }
    void Draw(DrawList& list, const Camera& camera, float aspect);

private:
    struct Entry {
        Renderer* renderer;
        const Object* object;
        // The same renderer, if it is one of these: most are, and those out of view need not be sorted.
        const SpriteRenderer* sprite;
    };

    struct SortKey {
        int layer;
        int order;
        float nearness;
        std::size_t index;

        auto operator<=>(const SortKey&) const = default;
    };

    void Gather(const Object& object);

    std::vector<const Camera*> cameras;
    std::vector<Entry> renderers;
    std::vector<SortKey> sorted;
    std::optional<std::uint64_t> gatheredRevision;
};
