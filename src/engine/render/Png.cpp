#include "engine/render/Png.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <functional>

namespace {

constexpr png_uint_32 LongestSide = 8192;

// A file of which only the header has been read.
class Reader {
public:
    explicit Reader(std::string_view bytes)
    {
        file.version = PNG_IMAGE_VERSION;
        isReadable = png_image_begin_read_from_memory(&file, bytes.data(), bytes.size()) != 0 &&
                     std::max(file.width, file.height) <= LongestSide;
    }
    ~Reader() { png_image_free(&file); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    std::optional<glm::ivec2> Size() const
    {
        return isReadable ? std::optional(glm::ivec2(file.width, file.height)) : std::nullopt;
    }

    bool ReadInto(Image& image)
    {
        file.format = PNG_FORMAT_RGBA;
        return png_image_finish_read(&file, nullptr, image.Data(), image.BytesPerRow(), nullptr) != 0;
    }

private:
    png_image file{};
    bool isReadable = false;
};

// The file's bytes as libpng reads them, from the front.
struct Source {
    std::string_view bytes;
    std::size_t read = 0;
};

void ReadSource(png_structp png, png_bytep into, std::size_t length)
{
    auto& source = *static_cast<Source*>(png_get_io_ptr(png));
    if (length > source.bytes.size() - source.read)
        png_error(png, "the file ends early");
    std::memcpy(into, source.bytes.data() + source.read, length);
    source.read += length;
}

[[noreturn]] void Fail(png_structp png, png_const_charp /*message*/)
{
    png_longjmp(png, 1);
}

void Ignore(png_structp /*png*/, png_const_charp /*message*/) {}

// Hands the rows of a picture of that size to `take` as RGBA, from the top. False when the file is damaged, is of
// another size or is interlaced, which cannot be read a row at a time.
//
// libpng reports an error by jumping back to the setjmp here, past its own frames only: nothing of C++ lives between.
bool ReadRows(std::string_view bytes, glm::ivec2 size, const std::function<void(const Pixel*)>& take)
{
    Source source{bytes};
    std::vector<Pixel> row(LongestSide);
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, ReadSource);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    const bool isWhole = png_set_interlace_handling(png) == 1;
    png_read_update_info(png, info);
    const bool isRead = isWhole &&
                        glm::ivec2(png_get_image_width(png, info), png_get_image_height(png, info)) == size &&
                        png_get_rowbytes(png, info) == sizeof(Pixel) * static_cast<std::size_t>(size.x);
    for (int y = 0; isRead && y < size.y; ++y) {
        png_read_row(png, reinterpret_cast<png_bytep>(row.data()), nullptr);
        take(row.data());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return isRead;
}

} // namespace

std::optional<glm::ivec2> Png::SizeOf(std::string_view bytes)
{
    return Reader(bytes).Size();
}

std::optional<Image> Png::Decode(std::string_view bytes)
{
    Reader reader(bytes);
    const std::optional<glm::ivec2> size = reader.Size();
    if (!size)
        return std::nullopt;
    Image image(size->x, size->y);
    if (!reader.ReadInto(image))
        return std::nullopt;
    return image;
}

bool Png::DecodeInto(std::string_view bytes, glm::ivec2 size, const RowSink& sink)
{
    const std::optional<glm::ivec2> whole = SizeOf(bytes);
    if (!whole)
        return false;
    Shrinker shrinker(*whole, size, sink);
    if (ReadRows(bytes, *whole, [&shrinker](const Pixel* row) { shrinker.Add(row); }))
        return true;
    // An interlaced file is read whole.
    const std::optional<Image> image = Decode(bytes);
    if (!image)
        return false;
    image->ShrinkInto(size, sink);
    return true;
}
