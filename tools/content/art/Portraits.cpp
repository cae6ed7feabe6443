// The heroes' portraits: each row of the hero table, dressed and posed as its rig stands at rest, so that a portrait
// always shows the figure that walks in the game.

#include "engine/animation/Rig.h"
#include "engine/core/Strings.h"
#include "engine/data/Json.h"
#include "tools/content/Steps.h"
#include "tools/content/art/ArtFolder.h"
#include "tools/content/data/Script.h"
#include "tools/content/objects/Animations.h"

#include <fmt/format.h>
#include <glm/vec4.hpp>

#include <cmath>

namespace content {

namespace {

// Raise the number when the same sources would come out differently.
constexpr auto Recipe = "portraits 1";
constexpr int Side = 256;
// What a portrait shows of its rig: room for the tallest hat and the longest staff.
const Rect Framed{{-57, -8}, {67, 116}};
// Finer than the portrait, since turning a part softens it.
constexpr double PartScale = 3;

// From the class as the table spells it to the name of its rig file.
const std::map<std::string, std::string, std::less<>> RigOfClass{
    {"Warrior", "Knight"}, {"Wizard", "Magician"}, {"Archer", "Archer"}};

using Drawings = std::map<std::string, Drawing>;

// Premultiplied, each channel from 0 to 255.
glm::vec4 Texel(const Image& picture, int x, int y)
{
    // Everything outside a picture is clear, so Sample can read past the edge, and a part fades
    // out there.
    if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height())
        return glm::vec4(0);
    // For example 200, 100, 0 with alpha 51, a fifth of 255, becomes 40, 20, 0, 51.
    const auto [r, g, b, a] = picture.At(x, y);
    return glm::vec4(r, g, b, 255) * (static_cast<float>(a) / 255);
}

// Blends the four nearest pixels. Their centres lie at halves, hence the 0.5: a point at 3.5 takes
// column 3 alone, one at 4.0 takes half of column 3 and half of column 4. Premultiplied values
// keep the colour of clear pixels out of the blend.
glm::vec4 Sample(const Image& picture, Vec2 point)
{
    const Vec2 corner = glm::floor(point - 0.5F);
    const Vec2 share = point - 0.5F - corner;
    const auto x = static_cast<int>(corner.x);
    const auto y = static_cast<int>(corner.y);
    return Lerp(Lerp(Texel(picture, x, y), Texel(picture, x + 1, y), share.x),
                Lerp(Texel(picture, x, y + 1), Texel(picture, x + 1, y + 1), share.x), share.y);
}

// From a picture's pixels, counted from its top left, to the area that it shows, y up.
Affine PixelsTo(const Rect& area, const Image& picture)
{
    // The negative height turns y over, so that row 0 lies at the top of the area, at max.y.
    return Affine::From({area.min.x, area.max.y}, 0, area.Size() / Vec2(picture.Width(), -picture.Height()));
}

// Goes through the portrait's pixels and looks each one up in the part, so that a turned or
// enlarged part leaves no holes.
void Paint(Image& portrait, const Drawing& part, const Affine& partToRig)
{
    const auto& [symbol, picture] = part;
    const Rect area{{symbol.x, -symbol.y - symbol.height}, {symbol.x + symbol.width, -symbol.y}};
    // Read from right to left: from a portrait pixel to the rig, then back through the part's
    // place to a pixel of its picture.
    const Affine toPart = (partToRig * PixelsTo(area, picture)).Inverse() * PixelsTo(Framed, portrait);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const glm::vec4 over = Sample(picture, toPart.Apply(Vec2(x, y) + 0.5F));
            if (over.a <= 0)
                continue;
            // The part goes over what is already there. The alpha of the sum is at least that of
            // `over`, which is above 0 here, so the division below is by more than 0.
            const glm::vec4 sum = over + Texel(portrait, x, y) * (1 - over.a / 255);
            const glm::vec<4, std::uint8_t> straight(glm::round(glm::vec4(Vec3(sum) * (255 / sum.a), sum.a)));
            portrait.At(x, y) = {straight.r, straight.g, straight.b, straight.a};
        }
    }
}

// The rig's order of atlases and prefixes decides: the first that has the part wins. The result
// refers into `drawings`, which has to outlive it.
const Drawing& FindPart(const Rig& rig, const Drawings& drawings, std::string_view part, const Location& row)
{
    for (const Rig::PartAtlas& atlas : rig.atlases)
        for (const std::string& prefix : atlas.prefixes)
            if (const auto found = drawings.find(prefix + std::string(part)); found != drawings.end())
                return found->second;
    throw SourceError(row, fmt::format("this class has no part '{}'", part));
}

// "head02_crown" takes the place of "head02_basic".
std::string_view KindOf(std::string_view part)
{
    // A name without an underscore is its own kind, as substr then takes all of it.
    return part.substr(0, part.find('_'));
}

Image Compose(const Rig& rig, const Drawings& drawings, const std::vector<std::string_view>& worn, const Location& row)
{
    std::map<std::string_view, const Drawing*> byKind;
    for (const std::string& part : rig.clipSet.sprites)
        byKind[KindOf(part)] = &FindPart(rig, drawings, part, row);
    // A cell that is empty or "0" leaves the rig's own part of that kind in place.
    for (const std::string_view part : worn)
        if (!part.empty() && part != "0")
            byKind[KindOf(part)] = &FindPart(rig, drawings, part, row);

    // A bone's place builds on its parent's, so the parents have to come first; a bone without a
    // parent starts from the identity.
    std::vector<Affine> places(rig.bones.size());
    for (const std::size_t index : rig.parentsFirst) {
        const auto& [parent, rest] = rig.bones[index];
        places[index] = (parent ? places[*parent] : Affine()) * rest.Transform();
    }

    Image portrait(Side, Side);
    // Later parts cover earlier ones. The lookup by kind cannot miss, since the first loop entered
    // the kind of every sprite in the clip set.
    for (const std::size_t index : rig.backToFront)
        if (const BonePose& rest = rig.bones[index].rest; rest.part && rest.color.a > 0)
            Paint(portrait, *byKind.at(KindOf(rig.clipSet.sprites[*rest.part])), places[index]);
    Bleed(portrait);
    return portrait;
}

std::vector<File> ComposeAll(const Path& table, const ArtFolder& art, const std::map<std::string, std::string>& rigs)
{
    Drawings drawings;
    // The key is a separate string, complete before the drawing and its id are moved.
    for (Drawing& drawing : art.Draw())
        drawings.emplace(std::string(drawing.symbol.id), std::move(drawing));

    std::vector<File> files;
    const std::vector<Line> lines = ReadLines(table);
    for (std::size_t index = 1; index < lines.size(); ++index) { // past the header
        const Location row{table, lines[index].number};
        const std::vector<std::string_view> cells = Split(Trim(lines[index].text), ",/");
        // The count is tested first because cells[1] may not exist. It also makes sure that the
        // cells from the fourth on, the parts worn, are a valid range, if perhaps an empty one.
        const auto rig = cells.size() < 3 ? RigOfClass.end() : RigOfClass.find(cells[1]);
        if (rig == RigOfClass.end())
            throw SourceError(row, "a hero needs a number, a class (Warrior, Wizard or Archer) and a name");
        // A row with the cells 12, Wizard, a name and head02_crown gives 12.png: the Magician rig
        // at rest with that part in place of its own head02.
        const Image portrait =
            Compose(Rig(Json::Parse(rigs.at(rig->second))), drawings, {cells.begin() + 3, cells.end()}, row);
        files.push_back({fmt::format("{}.png", cells[0]), ToPng(portrait)});
    }
    return files;
}

} // namespace

void BuildPortraits(Build& build)
{
    const Path table = build.assets / "tables/tb_heroicon.csv";
    if (!exists(table))
        return;
    // Portraits use the first variant of the folder. Its scale gives way to PartScale, which is
    // not among the inputs below, so a new PartScale, Side or Framed needs a new Recipe.
    ArtFolder art = ArtFolder::Read(build, build.Find("art/heroes")).at(0);
    art.look.scale = PartScale;

    std::vector<std::string> inputs{Recipe, ReadFile(table), art.look.palette, art.look.common};
    for (const Sheet& sheet : art.sheets)
        inputs.push_back(sheet.Text());
    std::map<std::string, std::string> rigs;
    // The expanded rig is both kept for ComposeAll and made part of the key, so a change in
    // anything that shapes the expansion counts as a change of input.
    for (const auto& [heroClass, rig] : RigOfClass)
        inputs.push_back(rigs[rig] = ExpandAnimation(build, build.Find("animation/" + rig + ".rig.yaml")));

    for (File& file : build.cache.Get(inputs, [&] { return ComposeAll(table, art, rigs); }))
        build.output.Add("profile", std::move(file), {table});
}

} // namespace content
