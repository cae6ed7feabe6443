/*
 * Draws the symbols of an art folder, or of a single sheet, onto one PNG page. DrawAll gathers the
 * drawings; DrawPreview then sets them out in rows, builds a backdrop SVG with a rectangle and a
 * caption for each, and notes where each picture's corner falls. The page size is known only once
 * the layout is done, so the backdrop is rendered after it, and the pictures are blended over it
 * last, matched to their corners by index.
 */
#include "tools/content/art/Preview.h"

#include "tools/content/art/ArtFolder.h"
#include "tools/content/art/Svg.h"

#include <fmt/format.h>

namespace content {

namespace {

constexpr int Width = 1960;
constexpr int Gap = 14;
constexpr int CaptionHeight = 20;
constexpr int LetterWidth = 8;

std::vector<Drawing> DrawAll(const Build& build, const Path& folderOrSheet)
{
    // Whatever is not a directory counts as a sheet, even a path that does not exist.
    const bool isSheet = !is_directory(folderOrSheet);
    std::vector<Drawing> drawings;
    // A sheet is read through the folder it lies in. A bare file name has an empty parent_path(),
    // hence absolute().
    for (ArtFolder& art : ArtFolder::Read(build, isSheet ? absolute(folderOrSheet).parent_path() : folderOrSheet)) {
        if (isSheet)
            art.sheets = {Sheet(folderOrSheet)};
        std::ranges::move(art.Draw(), std::back_inserter(drawings));
    }
    if (drawings.empty())
        throw SourceError({folderOrSheet}, "holds no symbols");
    return drawings;
}

void DrawOver(Image& page, const Image& picture, int left, int top)
{
    // Nothing is clipped here, so the picture must fit on the page at this place.
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Pixel over = picture.At(x, y);
            Pixel& under = page.At(left + x, top + y);
            // Moves the lower colour towards the upper one by the alpha: 100 below, 200 above and
            // alpha 51 give 100 + 100 * 51 / 255 = 120. The result stays between the two, so it
            // fits a byte.
            const auto mix = [&](int below, int above) {
                return static_cast<std::uint8_t>(below + (above - below) * over.a / 255);
            };
            under = {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), 255};
        }
    }
}

} // namespace

std::string DrawPreview(const Build& build, const Path& folderOrSheet)
{
    const std::vector<Drawing> drawings = DrawAll(build, folderOrSheet);

    std::string backdrop;
    std::vector<std::pair<int, int>> corners;
    int x = Gap, y = Gap, width = 0, height = 0;
    for (const auto& [symbol, picture] : drawings) {
        // A cell is as wide as the picture or its caption, whichever is wider: a 9-letter id takes
        // 72 pixels, even under a picture of 40.
        const int cellWidth = std::max(picture.Width(), static_cast<int>(symbol.id.size()) * LetterWidth);
        // The first cell of a row is never wrapped. One that is wider than the page would
        // otherwise leave an empty row above it; as it is, the page grows to hold it.
        if (x > Gap && x + cellWidth + Gap > Width) {
            x = Gap;
            // The height so far already includes the tallest cell and the gap below it, so it is
            // the top of the next row.
            y = height;
        }
        // Centres the picture in its cell: 40 pixels in a cell of 72 start 16 from its left.
        const auto [left, top] = corners.emplace_back(x + (cellWidth - picture.Width()) / 2, y);
        backdrop += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#8d93a3"/>)", left, top,
                                picture.Width(), picture.Height());
        backdrop += fmt::format(R"(<text x="{}" y="{}">{}</text>)", x + cellWidth / 2,
                                y + picture.Height() + CaptionHeight - 4, symbol.id);
        x += cellWidth + Gap;
        width = std::max(width, x);
        height = std::max(height, y + picture.Height() + CaptionHeight + Gap);
    }

    const Svg svg(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg"><g id="page" fill="#fff" font-size="14" )"
                              R"(font-family="NanumSquareRound" text-anchor="middle">)"
                              R"(<rect width="100%" height="100%" fill="#767c8e"/>{}</g></svg>)",
                              backdrop),
                  {folderOrSheet});
    Image page = svg.Draw("page", width, height);
    for (std::size_t index = 0; index < drawings.size(); ++index)
        DrawOver(page, drawings[index].picture, corners[index].first, corners[index].second);
    return ToPng(page);
}

} // namespace content
