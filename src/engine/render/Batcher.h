#pragma once

// Sorts a picture's quads into few draw calls without changing what it shows: a quad joins an earlier batch of its
// texture whenever nothing added since lies under it. So a list of rows, each a sprite with text on it, is two calls.
// A quad of plain opaque colour over the whole picture hides everything before it, which is then left out, and so are
// its textures. A DrawList owns one.

#include "engine/render/Image.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class Texture;

enum class Blend { Normal, Additive };

// A corner as the graphics card takes it: in pixels from the picture's top left.
struct ScreenVertex {
    float x = 0, y = 0;
    Pixel color;
    float u = 0, v = 0;
};

using ScreenQuad = std::array<ScreenVertex, 4>;

// One draw call.
struct Batch {
    const Texture* texture = nullptr;
    Blend blend = Blend::Normal;
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
};

class Batcher {
public:
    // Starts an empty picture of this size in pixels.
    void Begin(int width, int height);
    void Add(const Texture* texture, Blend blend, const ScreenQuad& quad);
    // Lines the quads up batch by batch. The two accessors below are valid from then on.
    void Finish();

    std::span<const Batch> Batches() const { return batches; }
    std::span<const ScreenQuad> Quads(const Batch& batch) const;

private:
    using BatchIndex = std::uint16_t;
    struct Entry {
        ScreenQuad quad;
        BatchIndex batch;
    };

    // Cells of ten pixels at 1280 by 720: a finer grid saves a draw call here and there, and costs more than it saves.
    static constexpr int Columns = 128;
    static constexpr int Rows = 72;

    BatchIndex FirstBatchFrom(BatchIndex lowest, const Texture* texture, Blend blend);
    bool Covers(const Texture* texture, Blend blend, const ScreenQuad& quad) const;

    Vec2 pictureSize{0};
    float columnsPerPixel = 0;
    float rowsPerPixel = 0;
    // For each cell of a grid over the picture, the last batch that draws on it.
    std::vector<BatchIndex> topBatch;
    std::vector<Entry> entries;
    std::vector<Batch> batches;
    std::vector<ScreenQuad> quads;
};
