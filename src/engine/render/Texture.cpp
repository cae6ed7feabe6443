/*
 * Holds a picture that either came with its pixels or can be read again from a package entry. For
 * the second kind, const methods fill in the size and pixels on demand, and ReleasePixels drops
 * the pixels but keeps the size. Pasting, open to the first kind only, collects the changed rows
 * for the next upload.
 */
#include "engine/render/Texture.h"

#include "engine/assets/Package.h"
#include "engine/core/ContentFaults.h"
#include "engine/render/Png.h"

#include <algorithm>
#include <stdexcept>

std::shared_ptr<Texture> Texture::Decode(Package& package, std::string_view name, const std::string& /*bytes*/)
{
    return std::make_shared<Texture>(package, std::string(name).append(Extension));
}

std::shared_ptr<Texture> Texture::FromFileBytes(std::string_view bytes)
{
    std::optional<Image> decoded = Image::Decode(bytes);
    return decoded ? std::make_shared<Texture>(std::move(*decoded)) : nullptr;
}

Texture::Texture(Image pixels) : image(std::move(pixels)), width(image->Width()), height(image->Height()) {}

Texture::Texture(const Package& package, std::string entry) : package(&package), entry(std::move(entry)) {}

int Texture::Width() const
{
    if (width > 0)
        return width;
    const std::optional<glm::ivec2> size = Png::SizeOf(package->Read(entry).value_or(""));
    // Pixels() sets both measures, at worst to 1 by 1, so the size is settled either way.
    if (!size)
        return Pixels().Width();
    height = size->y;
    return width = size->x;
}

int Texture::Height() const
{
    return Width() > 0 ? height : 0;
}

const Image& Texture::Pixels() const
{
    if (!image) {
        image = Image::Decode(package->Read(entry).value_or(""));
        if (!image) {
            ContentFaults::Report("unreadable picture", entry);
            image.emplace(1, 1);
        }
        width = image->Width();
        height = image->Height();
    }
    return *image;
}

void Texture::ReadInto(glm::ivec2 size, const RowSink& sink) const
{
    if (!image && package && Png::DecodeInto(package->Read(entry).value_or(""), size, sink))
        return;
    const Image& whole = Pixels();
    // An entry whose header gave 512 by 512 but whose pixels fail to decode is 1 by 1 by now, too
    // small to shrink, so the sink gets clear rows.
    if (whole.Width() >= size.x && whole.Height() >= size.y) {
        whole.ShrinkInto(size, sink);
        return;
    }
    // It was unreadable after all.
    const std::vector<Pixel> clear(static_cast<std::size_t>(size.x));
    for (int y = 0; y < size.y; ++y)
        sink(y, clear);
}

void Texture::Paste(const Image& part, int left, int top)
{
    // A texture read from a package lets its pixels go and reads them again, which would lose what was pasted.
    if (!image || package)
        throw std::logic_error("only a texture made from an image can be pasted on: " + entry);
    for (int y = 0; y < part.Height(); ++y)
        std::copy_n(&part.At(0, y), part.Width(), &image->At(left, top + y));
    // One range covers all pastes: rows 10 to 20, then 5 rows at 30, give 10 to 35, with the
    // untouched rows between. Without an earlier range, the empty one at `top` adds nothing.
    const RowRange earlier = changedRows.value_or(RowRange{top, top});
    changedRows = {std::min(earlier.begin, top), std::max(earlier.end, top + part.Height())};
}

void Texture::ReleasePixels() const
{
    if (package)
        image.reset();
}
