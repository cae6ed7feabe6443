/*
 * Decodes PNG and JPEG bytes into RGBA pixels, encodes them as PNG, and shrinks pictures by
 * weighted averages. A Shrinker first works out which source columns and rows each smaller pixel
 * covers. Add then spreads a source row over running sums, and FinishRow turns these into pixels
 * for the sink once the last source row they need is in. Rows carry no number, so they must come
 * in order from the top.
 */
#include "engine/render/Image.h"

#include "engine/platform/Sdl.h"
#include "engine/render/Png.h"

#include <SDL_image.h>
#include <glm/vector_relational.hpp>

#include <array>
#include <cstring>
#include <stdexcept>

namespace {

constexpr Uint32 PixelFormat = SDL_PIXELFORMAT_RGBA32;

// Stands in for a stream's write function: the count it returns tells SDL that everything was
// written.
size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count)
{
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

} // namespace

Image::Image(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width * height), fill)
{}

std::optional<Image> Image::Decode(std::string_view bytes)
{
    const SdlPtr<SDL_RWops> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!stream)
        return std::nullopt;

    // Pictures also come from the network, so only one of the library's many readers ever sees them.
    if (!IMG_isJPG(stream.get()))
        return Png::Decode(bytes);
    SdlPtr<SDL_Surface> surface(IMG_LoadJPG_RW(stream.get()));
    // A failed load skips the conversion, and a failed conversion leaves null, so the one check
    // below catches both.
    if (surface && surface->format->format != PixelFormat)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), PixelFormat, 0));
    if (!surface)
        return std::nullopt;

    Image image(surface->w, surface->h);
    const auto* row = static_cast<const char*>(surface->pixels);
    // A surface may pad its rows, so the source moves on by its pitch while only the image's own
    // bytes are copied.
    for (int y = 0; y < image.height; ++y, row += surface->pitch)
        std::memcpy(static_cast<void*>(&image.At(0, y)), row, static_cast<std::size_t>(image.BytesPerRow()));
    return image;
}

std::string Image::EncodePng() const
{
    // The surface only lends the pixels to the encoder, which does not write to them.
    const SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Data()), width, height, 32, BytesPerRow(), PixelFormat));
    // SDL_FreeRW frees the bare structure without calling its close function, which is not set
    // here.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)> stream(SDL_AllocRW(), SDL_FreeRW);
    if (!surface || !stream)
        throw SdlError("encode a picture");

    std::string bytes;
    stream->write = AppendToString;
    stream->hidden.unknown.data1 = &bytes;
    if (IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        throw SdlError("encode a picture");
    return bytes;
}

void Image::ShrinkInto(glm::ivec2 size, const RowSink& sink) const
{
    Shrinker shrinker({width, height}, size, sink);
    for (int y = 0; y < height; ++y)
        shrinker.Add(&At(0, y));
}

Shrinker::Shrinker(glm::ivec2 from, glm::ivec2 to, RowSink sink) : sink(std::move(sink))
{
    // With `to` between 1 and `from`, each shrunk pixel is at least one source pixel wide, so no
    // cover is empty and a source row reaches at most two shrunk rows.
    if (glm::any(glm::lessThan(to, glm::ivec2(1))) || glm::any(glm::greaterThan(to, from)))
        throw std::invalid_argument("an image can only be shrunk");
    columns = CoversOf(from.x, to.x);
    rows = CoversOf(from.y, to.y);
    for (std::vector<Sums>& row : sums)
        row.resize(static_cast<std::size_t>(to.x));
    finished.resize(static_cast<std::size_t>(to.x));
    isSameSize = from == to;
}

std::vector<Shrinker::Cover> Shrinker::CoversOf(int from, int to)
{
    std::vector<Cover> covers(static_cast<std::size_t>(to));
    // In units of 1/to of a source pixel, so that every edge falls on a whole number.
    const long long step = from;
    // Going from 5 pixels to 2, a source pixel is 2 units wide and a shrunk one 5. The first spans
    // units 0 to 5, overlapping sources 0, 1 and 2 by 2, 2 and 1.
    for (int pixel = 0; pixel < to; ++pixel) {
        const long long begin = pixel * step;
        const long long end = begin + step;
        Cover& cover = covers[static_cast<std::size_t>(pixel)];
        cover.first = static_cast<int>(begin / to);
        // Weights are rounded down, so the largest takes what is missing and the sum is exactly
        // WeightSum, as FinishRow expects. In the example 102, 102 and 51 make 255, so the first
        // becomes 103.
        std::uint32_t given = 0;
        for (long long source = cover.first; source * to < end; ++source) {
            const long long overlap = std::min(end, (source + 1) * to) - std::max(begin, source * to);
            const auto weight = static_cast<std::uint32_t>(overlap * WeightSum / step);
            cover.weights.push_back(weight);
            given += weight;
        }
        *std::ranges::max_element(cover.weights) += WeightSum - given;
    }
    return covers;
}

void Shrinker::Add(const Pixel* row)
{
    const int source = nextSourceRow++;
    if (source >= rows.back().End())
        throw std::logic_error("more rows than the picture has");
    if (isSameSize) {
        sink(nextRow++, {row, finished.size()});
        return;
    }
    // The two open rows differ in parity, so `y % 2` gives each its own sums. From 5 rows to 2,
    // source row 2 adds to both.
    for (int y = nextRow; y < std::min(nextRow + 2, static_cast<int>(rows.size())); ++y) {
        const Cover& cover = rows[static_cast<std::size_t>(y)];
        if (source < cover.first || source >= cover.End())
            continue;
        const std::uint64_t rowWeight = cover.weights[static_cast<std::size_t>(source - cover.first)];
        std::vector<Sums>& into = sums[static_cast<std::size_t>(y % 2)];
        for (std::size_t x = 0; x < columns.size(); ++x) {
            const Cover& column = columns[x];
            Sums& sum = into[x];
            for (std::size_t i = 0; i < column.weights.size(); ++i) {
                const Pixel& pixel = row[column.first + static_cast<int>(i)];
                const std::uint64_t weight = rowWeight * column.weights[i];
                // Weighing colour by alpha keeps the hidden colour of clear pixels from tinting
                // visible ones.
                const std::uint64_t alpha = weight * pixel.a;
                sum[0] += alpha * pixel.r;
                sum[1] += alpha * pixel.g;
                sum[2] += alpha * pixel.b;
                sum[3] += alpha;
                sum[4] += weight * pixel.r;
                sum[5] += weight * pixel.g;
                sum[6] += weight * pixel.b;
            }
        }
    }
    // Source row `source` was the last that this shrunk row needed. IsWhole is asked first, as
    // nextRow is past the end of `rows` after the last one.
    while (!IsWhole() && rows[static_cast<std::size_t>(nextRow)].End() == source + 1)
        FinishRow(nextRow++);
}

void Shrinker::FinishRow(int y)
{
    constexpr std::uint64_t Whole = std::uint64_t{WeightSum} * WeightSum;
    const auto share = [](std::uint64_t part, std::uint64_t whole) {
        return static_cast<std::uint8_t>((part + whole / 2) / whole);
    };
    std::vector<Sums>& from = sums[static_cast<std::size_t>(y % 2)];
    for (std::size_t x = 0; x < finished.size(); ++x) {
        Sums& sum = from[x];
        // Dividing by the summed alpha undoes the weighing, which is impossible when it is 0; the
        // plain averages serve then. Half opaque red of 200 and half clear gives red 200 with
        // alpha 128.
        if (sum[3] == 0)
            finished[x] = {share(sum[4], Whole), share(sum[5], Whole), share(sum[6], Whole), 0};
        else
            finished[x] = {share(sum[0], sum[3]), share(sum[1], sum[3]), share(sum[2], sum[3]), share(sum[3], Whole)};
        // Cleared for shrunk row y + 2, which uses the same sums.
        sum = {};
    }
    // The same buffer is filled again for the next row, so a sink that keeps the pixels must copy
    // them.
    sink(y, finished);
}
