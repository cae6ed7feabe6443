#include "engine/render/Png.h"

#include <png.h>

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
