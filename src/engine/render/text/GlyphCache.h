#pragma once

// The letters and outlines that have been drawn, at the sizes that they had on the screen, packed on shared textures so
// that all text can be one draw call. The application owns it.

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct Coverage;

// The lengths are in FontFace's steps.
struct GlyphKey {
    char32_t character = 0;
    int size = 0;
    // 0 for the letter itself.
    int outline = 0;
    int shift = 0;

    bool operator==(const GlyphKey&) const = default;
};

struct Glyph {
    // Null for a character without ink.
    const Texture* texture = nullptr;
    // In pixels from the pen's place on the baseline, y up.
    Rect area;
    // Of the area's bottom left and top right corners.
    Vec2 uvMin{0};
    Vec2 uvMax{0};
};

class GlyphCache {
public:
    static GlyphCache& Instance();

    // The glyph is good until the next Trim.
    const Glyph& Find(const GlyphKey& key);
    // Starts afresh if it has grown large. Only between pictures.
    void Trim();

private:
    struct KeyHash {
        std::size_t operator()(const GlyphKey& key) const;
    };
    // A row of glyphs of about one height on the last page.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Glyph Store(const Coverage& shape);
    Shelf& ShelfFor(int width, int height);

    std::unordered_map<GlyphKey, Glyph, KeyHash> glyphs;
    std::vector<std::shared_ptr<Texture>> pages;
    std::vector<Shelf> shelves;
    // How many pages the first picture after a fresh start took; the cache may hold no more than that.
    std::size_t pagesNeeded = 1;
    bool isFresh = true;
    // Since the last Trim.
    bool hasRasterized = false;
};
