/*
 * Lays out drawings on pages and describes them in a JSON atlas. CellsFor makes a rectangle for
 * each drawing, BestPage looks for a compact page among several widths, and PackAtlas paints what
 * fitted and goes round again with what was left over. The id of a cell is its drawing's index,
 * which links the two however the packer arranges them. Cells include a border on every side,
 * while the rects in the atlas leave it out.
 */
#include "tools/content/art/Atlas.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace content {

namespace {

constexpr int PageLimit = 2048;
constexpr int Border = 2;

struct Page {
    int width = 0;
    int height = 0;
    std::vector<stbrp_rect> placed;
    std::vector<stbrp_rect> leftOver;
};

// Takes a copy of the cells because the packer writes positions into them, and BestPage packs the
// same cells several times. The page offered is always PageLimit high; its real size is then cut
// to what the placed cells cover.
Page Fill(std::vector<stbrp_rect> cells, int width)
{
    stbrp_context context;
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, PageLimit, nodes.data(), width);
    stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size()));

    Page page;
    for (const stbrp_rect& cell : cells) {
        (cell.was_packed ? page.placed : page.leftOver).push_back(cell);
        if (cell.was_packed) {
            page.width = std::max(page.width, cell.x + cell.w);
            page.height = std::max(page.height, cell.y + cell.h);
        }
    }
    return page;
}

// The smallest page that holds all the cells, or a full one if none does.
Page BestPage(const std::vector<stbrp_rect>& cells)
{
    // The widths tried are 2048, 1024, 512, 256 and 128. A narrower page wins only if it holds
    // every cell in fewer pixels.
    Page best = Fill(cells, PageLimit);
    for (int width = PageLimit / 2; width >= 128; width /= 2) {
        Page page = Fill(cells, width);
        if (page.leftOver.empty() && page.width * page.height < best.width * best.height)
            best = std::move(page);
    }
    return best;
}

std::vector<stbrp_rect> CellsFor(const std::vector<Drawing>& drawings)
{
    std::vector<stbrp_rect> cells;
    for (const auto& [symbol, picture] : drawings) {
        stbrp_rect cell{};
        cell.id = static_cast<int>(cells.size());
        cell.w = picture.Width() + 2 * Border;
        cell.h = picture.Height() + 2 * Border;
        // A picture 2044 pixels wide still passes, as 2048 with its borders. A larger cell would
        // fit no page and be left over for ever, so the loop in PackAtlas would not end.
        if (std::max(cell.w, cell.h) > PageLimit)
            throw SourceError(symbol.source, fmt::format("'{}' is {} x {} pixels, too large for a page; split it or "
                                                         "lower 'scale' in atlas.yaml",
                                                         symbol.id, picture.Width(), picture.Height()));
        cells.push_back(cell);
    }
    return cells;
}

} // namespace

std::vector<File> PackAtlas(const std::string& name, const std::vector<Drawing>& drawings, double scale)
{
    using Json = nlohmann::ordered_json;
    Json atlas{{"scale", scale}, {"pages", Json::array()}, {"sprites", Json::object()}};
    std::vector<File> files;

    for (std::vector<stbrp_rect> cells = CellsFor(drawings); !cells.empty();) {
        const Page page = BestPage(cells);
        Image pagePicture(page.width, page.height);
        for (const stbrp_rect& cell : page.placed) {
            const auto& [symbol, picture] = drawings[cell.id];
            Paste(pagePicture, picture, cell.x + Border, cell.y + Border, Border);

            Json& sprite = atlas["sprites"][symbol.id];
            // The page itself is added to `files` after this loop, so the size is still this
            // page's index.
            sprite["page"] = files.size();
            sprite["rect"] = {cell.x + Border, cell.y + Border, picture.Width(), picture.Height()};
            // Where the symbol's origin lies, as a share of its width from the left and of its
            // height from the bottom, since y points down in SVG. With x -20, y -60, width 40 and
            // height 80 the pivot is 0.5, 0.25.
            sprite["pivot"] = {-symbol.x / symbol.width, (symbol.y + symbol.height) / symbol.height};
            if (symbol.slice)
                sprite["slice"] = *symbol.slice;
        }
        files.push_back({fmt::format("{}.{}.png", name, files.size()), ToPng(pagePicture)});
        atlas["pages"].push_back(files.back().name);
        cells = page.leftOver;
    }
    files.push_back({name + ".atlas", atlas.dump()});
    return files;
}

} // namespace content
