/*
 * Turns glyph keys into textured areas, rasterizing a key on its first request and remembering the
 * result. Find passes a new shape to Store, which pastes it where ShelfFor finds room on the last
 * page. Trim may drop every page, so it must wait until no returned glyph is in use.
 */
#include "engine/render/text/GlyphCache.h"

#include "engine/core/ApplicationState.h"
#include "engine/render/text/Font.h"

#include <algorithm>
#include <utility>

namespace {

// Most screens' letters fit on one page at 1280 by 720; the busiest take two.
constexpr int PageWidth = 1024;
constexpr int PageHeight = 512;
constexpr int ShelfStep = 8;
// Clear pixels round each glyph, which smooth its edges when it is scaled or turned.
constexpr int Margin = 1;
constexpr Pixel ClearWhite{255, 255, 255, 0};

} // namespace

GlyphCache& GlyphCache::Instance()
{
    return ApplicationState::Get<GlyphCache>();
}

std::size_t GlyphCache::KeyHash::operator()(const GlyphKey& key) const
{
    // Leaves two bits for shift and ten for outline; a larger outline overlaps size, which costs
    // only collisions, as equality compares all fields.
    return std::size_t{key.character} << 32 ^ static_cast<std::size_t>(key.size << 12 ^ key.outline << 2 ^ key.shift);
}

const Glyph& GlyphCache::Find(const GlyphKey& key)
{
    const auto [found, isNew] = glyphs.try_emplace(key);
    if (isNew) {
        hasRasterized = true;
        const Coverage letter = Font::Instance().Rasterize(key.character, key.size, key.shift);
        const float radius = static_cast<float>(key.outline) / FontFace::StepsPerPixel;
        if (!letter.values.empty())
            found->second = Store(key.outline > 0 ? letter.Grown(radius) : letter);
    }
    return found->second;
}

void GlyphCache::Trim()
{
    if (std::exchange(hasRasterized, false))
        Font::Instance().LetGoOfRendered();
    // The first call after a reset sets the limit: if two pages were used, a third one later
    // empties the cache and makes it fresh again.
    if (std::exchange(isFresh, false))
        pagesNeeded = std::max<std::size_t>(1, pages.size());
    if (pages.size() > pagesNeeded)
        *this = {};
}

Glyph GlyphCache::Store(const Coverage& shape)
{
    Image image(shape.width + 2 * Margin, shape.height + 2 * Margin, ClearWhite);
    if (image.Width() > PageWidth || image.Height() > PageHeight)
        return {};
    const std::uint8_t* value = shape.values.data();
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x)
            image.At(x + Margin, y + Margin).a = *value++;

    Shelf& shelf = ShelfFor(image.Width(), image.Height());
    const int left = std::exchange(shelf.used, shelf.used + image.Width());
    pages.back()->Paste(image, left, shelf.top);

    // Shape rows count down but the area counts up: top -10 and height 12 put the bottom at -(-10
    // + 12 + 1) = -3.
    const Vec2 bottomLeft(shape.left - Margin, -(shape.top + shape.height + Margin));
    return {pages.back().get(),
            {bottomLeft, bottomLeft + Vec2(image.Width(), image.Height())},
            Vec2(left, shelf.top + image.Height()) / Vec2(PageWidth, PageHeight),
            Vec2(left + image.Width(), shelf.top) / Vec2(PageWidth, PageHeight)};
}

GlyphCache::Shelf& GlyphCache::ShelfFor(int width, int height)
{
    // Rounding up lets near heights share a shelf: 21 and 23 both become 24.
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : shelves)
        if (shelf.height == shelfHeight && shelf.used + width <= PageWidth)
            return shelf;

    const int top = shelves.empty() ? PageHeight : shelves.back().top + shelves.back().height;
    if (top + shelfHeight <= PageHeight)
        return shelves.emplace_back(Shelf{top, shelfHeight});
    pages.push_back(std::make_shared<Texture>(Image(PageWidth, PageHeight, ClearWhite)));
    // Shelves describe the newest page alone, which is why Store pastes to pages.back(); gaps on
    // older pages stay unused.
    shelves = {{0, shelfHeight}};
    return shelves.back();
}
