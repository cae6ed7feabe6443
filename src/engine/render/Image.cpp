#include "engine/render/Image.h"

#include "engine/platform/Sdl.h"
#include "engine/render/Png.h"

#include <SDL_image.h>

#include <cstring>

namespace {

constexpr Uint32 PixelFormat = SDL_PIXELFORMAT_RGBA32;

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
    if (surface && surface->format->format != PixelFormat)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), PixelFormat, 0));
    if (!surface)
        return std::nullopt;

    Image image(surface->w, surface->h);
    const auto* row = static_cast<const char*>(surface->pixels);
    for (int y = 0; y < image.height; ++y, row += surface->pitch)
        std::memcpy(static_cast<void*>(&image.At(0, y)), row, static_cast<std::size_t>(image.BytesPerRow()));
    return image;
}

std::string Image::EncodePng() const
{
    // The surface only lends the pixels to the encoder, which does not write to them.
    const SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Data()), width, height, 32, BytesPerRow(), PixelFormat));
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
