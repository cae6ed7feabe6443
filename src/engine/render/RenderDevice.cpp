#include "engine/render/RenderDevice.h"

#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr Uint32 PixelFormat = SDL_PIXELFORMAT_RGBA32;
constexpr std::array QuadIndices{0, 1, 2, 0, 2, 3};
// What the copies may take at full detail, unless one picture needs more. It holds the town and a screen or two above
// it.
constexpr double TextureBudget = 64 << 20;
// The pictures in packages are made for a screen of this many pixels from top to bottom.
constexpr int FullDetailHeight = 1080;
// A smaller screen takes them at one of these fractions of their size, the least that is not below its own.
constexpr int DetailSteps = 6;

void SetColor(SDL_Renderer* renderer, Color color)
{
    const Pixel pixel = Pixel::From(color);
    SDL_SetRenderDrawColor(renderer, pixel.r, pixel.g, pixel.b, pixel.a);
}

// Blending onto a transparent target leaves each colour multiplied by its alpha.
void Unpremultiply(Image& image, Pixel background)
{
    for (Pixel& pixel : std::span(image.Data(), static_cast<std::size_t>(image.Width() * image.Height()))) {
        const auto restore = [&pixel](int channel) {
            return static_cast<std::uint8_t>(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
        };
        pixel = pixel.a == 0 ? background : Pixel{restore(pixel.r), restore(pixel.g), restore(pixel.b), pixel.a};
    }
}

} // namespace

RenderDevice::RenderDevice(SDL_Window& window, bool waitsForDisplay)
    : renderer(SDL_CreateRenderer(&window, -1, waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0))
{
    if (!renderer)
        throw SdlError("start drawing");
}

void RenderDevice::Present(const Batcher& picture, Color background, const PixelArea& area)
{
    SetDetail(std::min(1.0, std::ceil(area.height * DetailSteps / double{FullDetailHeight}) / DetailSteps));
    const bool hasBars = area.left > 0 || area.top > 0;
    Clear(hasBars ? Color{0, 0, 0} : background);
    const SDL_Rect viewport{area.left, area.top, area.width, area.height};
    SDL_RenderSetViewport(renderer.get(), &viewport);
    if (hasBars) {
        SetColor(renderer.get(), background);
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer.get(), nullptr);
    }
    Submit(picture);
    SDL_RenderPresent(renderer.get());
}

Image RenderDevice::Render(const Batcher& picture, Color background, int width, int height)
{
    const SdlPtr<SDL_Texture> target(
        SDL_CreateTexture(renderer.get(), PixelFormat, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!target || SDL_SetRenderTarget(renderer.get(), target.get()) != 0)
        throw SdlError("draw into an image");
    Clear(background * Color{background.a, background.a, background.a});
    Submit(picture);

    Image image(width, height);
    if (SDL_RenderReadPixels(renderer.get(), nullptr, PixelFormat, image.Data(), image.BytesPerRow()) != 0)
        throw SdlError("read the picture back");
    SDL_SetRenderTarget(renderer.get(), nullptr);
    if (background.a < 1)
        Unpremultiply(image, Pixel::From(background));
    return image;
}

std::size_t RenderDevice::TextureBytes() const
{
    std::size_t total = 0;
    for (const auto& [texture, copy] : copies)
        total += copy.bytes;
    return total;
}

SDL_Texture* RenderDevice::Upload(const Texture& texture)
{
    std::optional<Texture::RowRange> rows = std::exchange(texture.changedRows, std::nullopt);
    Copy& copy = copies[&texture];
    if (!copy.texture) {
        copy.original = texture.shared_from_this();
        const glm::ivec2 size = SizeOnCard(texture);
        copy.texture.reset(SDL_CreateTexture(renderer.get(), PixelFormat, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
        if (!copy.texture)
            throw SdlError("make a texture");
        SDL_SetTextureScaleMode(copy.texture.get(), SDL_ScaleModeLinear);
        if (texture.package) {
            Fill(*copy.texture, texture, size);
            return copy.texture.get();
        }
        rows = {0, texture.Height()};
    }
    if (rows) {
        const Image& image = texture.Pixels();
        const SDL_Rect part{0, rows->begin, image.Width(), rows->end - rows->begin};
        SDL_UpdateTexture(copy.texture.get(), &part, &image.At(0, rows->begin), image.BytesPerRow());
        texture.ReleasePixels();
    }
    return copy.texture.get();
}

// A strip of rows at a time, so that the whole picture is never in memory beside its copy.
void RenderDevice::Fill(SDL_Texture& copy, const Texture& texture, glm::ivec2 size)
{
    constexpr int StripRows = 32;
    std::vector<Pixel> strip;
    strip.reserve(static_cast<std::size_t>(size.x) * StripRows);
    int firstRow = 0;
    texture.ReadInto(size, [&](int y, std::span<const Pixel> row) {
        // A picture found damaged part of the way down is given again from the top.
        if (y != firstRow + static_cast<int>(strip.size()) / size.x) {
            strip.clear();
            firstRow = y;
        }
        strip.insert(strip.end(), row.begin(), row.end());
        const int rowCount = y + 1 - firstRow;
        if (rowCount < StripRows && y + 1 < size.y)
            return;
        const SDL_Rect part{0, firstRow, size.x, rowCount};
        SDL_UpdateTexture(&copy, &part, strip.data(), size.x * static_cast<int>(sizeof(Pixel)));
        strip.clear();
        firstRow = y + 1;
    });
    texture.ReleasePixels();
}

// Textures made in the game are drawn at the screen's size already; only those from packages are shrunk.
glm::ivec2 RenderDevice::SizeOnCard(const Texture& texture) const
{
    const glm::ivec2 size(texture.Width(), texture.Height());
    if (!texture.package || detail >= 1)
        return size;
    return glm::max(glm::ivec2(glm::ceil(glm::dvec2(size) * detail)), glm::ivec2(1));
}

void RenderDevice::SetDetail(double fraction)
{
    if (fraction == detail)
        return;
    detail = fraction;
    std::erase_if(copies, [](const auto& copy) {
        const std::shared_ptr<const Texture> original = copy.second.original.lock();
        return !original || original->package;
    });
}

void RenderDevice::Clear(Color color)
{
    SetColor(renderer.get(), color);
    SDL_RenderClear(renderer.get());
}

// Drops copies that the picture has no use for, the longest unused first, until what it adds fits in the budget.
void RenderDevice::MakeRoomFor(const Batcher& picture)
{
    // First, because a new texture may have the address of one that is gone.
    std::erase_if(copies, [](const auto& copy) { return copy.second.original.expired(); });

    ++pictureCount;
    bool hasNewTextures = false;
    for (const Batch& batch : picture.Batches()) {
        if (!batch.texture)
            continue;
        Copy& copy = copies[batch.texture];
        copy.original = batch.texture->weak_from_this();
        const glm::ivec2 size = SizeOnCard(*batch.texture);
        copy.bytes = sizeof(Pixel) * static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
        copy.lastPicture = pictureCount;
        hasNewTextures = hasNewTextures || !copy.texture;
    }
    if (!hasNewTextures)
        return;

    std::size_t total = TextureBytes();
    while (static_cast<double>(total) > TextureBudget * detail * detail) {
        const auto oldest = std::ranges::min_element(copies, {}, [](const auto& c) { return c.second.lastPicture; });
        if (oldest->second.lastPicture == pictureCount)
            break;
        total -= oldest->second.bytes;
        copies.erase(oldest);
    }
}

void RenderDevice::Submit(const Batcher& picture)
{
    MakeRoomFor(picture);
    for (const Batch& batch : picture.Batches()) {
        const SDL_BlendMode blend = batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        SDL_Texture* const texture = batch.texture ? Upload(*batch.texture) : nullptr;
        if (texture)
            SDL_SetTextureBlendMode(texture, blend);
        else
            SDL_SetRenderDrawBlendMode(renderer.get(), blend);

        for (std::size_t quad = indices.size() / QuadIndices.size(); quad < batch.quadCount; ++quad)
            for (const int corner : QuadIndices)
                indices.push_back(static_cast<int>(quad) * 4 + corner);

        const ScreenVertex& first = picture.Quads(batch).front().front();
        const int quads = static_cast<int>(batch.quadCount);
        constexpr int Stride = sizeof(ScreenVertex);
        SDL_RenderGeometryRaw(renderer.get(), texture, &first.x, Stride,
                              reinterpret_cast<const SDL_Color*>(&first.color), Stride, &first.u, Stride, quads * 4,
                              indices.data(), quads * static_cast<int>(QuadIndices.size()), sizeof(int));
    }
}
