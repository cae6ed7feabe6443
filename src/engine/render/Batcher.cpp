#include "engine/render/Batcher.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// More than the busiest screen needs, so that the lists do not grow while the game is played.
constexpr std::size_t UsualQuads = 4096;
constexpr std::size_t UsualBatches = 128;

int Cell(float position, int count)
{
    return static_cast<int>(std::clamp(position, 0.0F, static_cast<float>(count - 1)));
}

} // namespace

void Batcher::Begin(int width, int height)
{
    pictureSize = Vec2(width, height);
    columnsPerPixel = static_cast<float>(Columns) / static_cast<float>(width);
    rowsPerPixel = static_cast<float>(Rows) / static_cast<float>(height);
    topBatch.assign(std::size_t{Columns} * Rows, 0);
    entries.clear();
    entries.reserve(UsualQuads);
    quads.reserve(UsualQuads);
    batches.clear();
    batches.reserve(UsualBatches);
}

void Batcher::Add(const Texture* texture, Blend blend, const ScreenQuad& quad)
{
    if (Covers(texture, blend, quad)) {
        std::ranges::fill(topBatch, 0);
        entries.clear();
        batches.clear();
    }
    const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
    const auto [top, bottom] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
    const int firstColumn = Cell(left * columnsPerPixel, Columns);
    const int lastColumn = Cell(right * columnsPerPixel, Columns);
    const int firstRow = Cell(top * rowsPerPixel, Rows);
    const int lastRow = Cell(bottom * rowsPerPixel, Rows);
    BatchIndex* const cells = topBatch.data();

    BatchIndex lowest = 0;
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            lowest = std::max(lowest, cells[GridIndex(column, row, Columns)]);

    const BatchIndex batch = FirstBatchFrom(lowest, texture, blend);
    if (batch > 0)
        for (int row = firstRow; row <= lastRow; ++row)
            std::fill(cells + GridIndex(firstColumn, row, Columns), cells + GridIndex(lastColumn + 1, row, Columns),
                      batch);
    ++batches[batch].quadCount;
    entries.push_back({quad, batch});
}

// Whether the quad is an upright rectangle of opaque plain colour, corners in order, with the picture inside it.
bool Batcher::Covers(const Texture* texture, Blend blend, const ScreenQuad& quad) const
{
    constexpr float Tolerance = 0.01F;
    if (texture || blend != Blend::Normal)
        return false;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const ScreenVertex& corner = quad[i];
        const ScreenVertex& next = quad[(i + 1) % quad.size()];
        const bool isUpright = std::abs(corner.x - next.x) <= Tolerance || std::abs(corner.y - next.y) <= Tolerance;
        const bool isOutside = (corner.x <= Tolerance || corner.x >= pictureSize.x - Tolerance) &&
                               (corner.y <= Tolerance || corner.y >= pictureSize.y - Tolerance);
        if (corner.color.a != 255 || !isUpright || !isOutside)
            return false;
    }
    // Each corner lies beyond a corner of the picture; opposite ones must be beyond opposite corners.
    return std::abs(quad[0].x - quad[2].x) >= pictureSize.x - 2 * Tolerance &&
           std::abs(quad[0].y - quad[2].y) >= pictureSize.y - 2 * Tolerance;
}

// The first that fits, not the last: the lower a quad lies, the more batches stay open to what is drawn over it.
Batcher::BatchIndex Batcher::FirstBatchFrom(BatchIndex lowest, const Texture* texture, Blend blend)
{
    std::size_t index = lowest;
    while (index < batches.size() && (batches[index].texture != texture || batches[index].blend != blend))
        ++index;
    if (index == batches.size())
        batches.push_back({texture, blend});
    return static_cast<BatchIndex>(index);
}

void Batcher::Finish()
{
    std::size_t next = 0;
    for (Batch& batch : batches) {
        batch.firstQuad = next;
        next += std::exchange(batch.quadCount, 0);
    }
    quads.resize(entries.size());
    for (const Entry& entry : entries) {
        Batch& batch = batches[entry.batch];
        quads[batch.firstQuad + batch.quadCount++] = entry.quad;
    }
}

std::span<const ScreenQuad> Batcher::Quads(const Batch& batch) const
{
    return std::span(quads).subspan(batch.firstQuad, batch.quadCount);
}
