#include "tools/content/art/Svg.h"

#include "tools/content/build/Owned.h"

#include <librsvg/rsvg.h>

namespace content {

namespace {

[[noreturn]] void Fail(const Location& source, GError* error)
{
    const Owned<GError, g_error_free> owned(error);
    throw SourceError(source, error->message);
}

Pixel Unmultiply(std::uint32_t argb)
{
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(((argb >> shift & 0xff) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

} // namespace

#ifdef __SANITIZE_ADDRESS__
// Now and then the font library that sets the pictures' text loses a few hundred bytes of its set-up when several
// threads begin to draw at once. That memory is not this program's to free, and the leak check would fail the build.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
#endif

struct Svg::Handle {
    Owned<RsvgHandle, g_object_unref> rsvg;
};

Svg::Svg(const std::string& text, Location source) : handle(std::make_unique<Handle>()), source(std::move(source))
{
    GError* error = nullptr;
    handle->rsvg.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    if (!handle->rsvg)
        Fail(this->source, error);
}

Svg::~Svg() = default;

Image Svg::Draw(const std::string& id, int width, int height) const
{
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(width) * height);
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));

    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    if (!rsvg_handle_render_layer(handle->rsvg.get(), cairo.get(), ("#" + id).c_str(), &viewport, &error))
        Fail(source, error);
    cairo_surface_flush(surface.get());

    Image picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.At(x, y) = Unmultiply(argb[y * width + x]);
    return picture;
}

} // namespace content
