/*
 * Turns the folders of sheets under art/ into output files: an atlas with its pages, or separate
 * PNG files for a folder of pictures. ReadFolders enters the atlas sprites in build.sprites as it
 * reads, and Make then draws and packs one variant at a time. Make's results are cached under the
 * list from InputsOf, so whatever changes the files has to be in that list.
 */
#include "tools/content/Steps.h"
#include "tools/content/art/ArtFolder.h"
#include "tools/content/art/Atlas.h"

#include <fmt/format.h>

namespace content {

namespace {

// Raise the number when the same sheets would come out differently, so that cached art is drawn again.
constexpr auto Recipe = "art 1";

// The first drawing of a name keeps its entry; a later one is reported together with the place of
// the first.
void ListSprites(Build& build, const ArtFolder& art)
{
    for (const Sheet& sheet : art.sheets) {
        for (const Symbol& symbol : sheet.Symbols()) {
            const auto [sprite, isNew] = build.sprites.insert({art.prefix + symbol.id, {art.package, symbol.source}});
            if (!isNew)
                build.Report(SourceError(symbol.source, fmt::format("the sprite '{}' is also drawn at {}",
                                                                    sprite->first, sprite->second.source.ToString())));
        }
    }
}

std::vector<ArtFolder> ReadFolders(Build& build, const Path& assets)
{
    // The first path component below art/ is the folder, so art/heroes/hats/a.svg counts for
    // art/heroes. A sheet directly in art/ is its own first component and is passed over.
    std::set<Path> folders;
    for (const Path& sheet : ListFiles(assets / "art", ".svg"))
        if (const Path folder = assets / "art" / *sheet.lexically_relative(assets / "art").begin(); folder != sheet)
            folders.insert(folder);

    std::vector<ArtFolder> result;
    for (const Path& folder : folders) {
        build.Try([&] {
            for (ArtFolder& art : ArtFolder::Read(build, folder)) {
                if (!art.pictures)
                    ListSprites(build, art);
                result.push_back(std::move(art));
            }
        });
    }
    return result;
}

std::vector<File> Make(const ArtFolder& art)
{
    const std::vector<Drawing> drawings = art.Draw();
    if (!art.pictures)
        return PackAtlas(art.prefix + art.path.filename().string(), drawings, art.look.scale);

    std::vector<File> files;
    files.reserve(drawings.size());
    for (const auto& [symbol, picture] : drawings)
        files.push_back({symbol.id + ".png", ToPng(picture)});
    return files;
}

// The package is left out because it decides only where the files go, not what is in them.
std::vector<std::string> InputsOf(const ArtFolder& art)
{
    std::vector<std::string> inputs{
        Recipe,           art.path.filename(), art.prefix,    fmt::format("{} {}", art.pictures, art.look.scale),
        art.look.palette, art.look.common,     art.look.style};
    for (const Sheet& sheet : art.sheets)
        inputs.push_back(sheet.Text());
    return inputs;
}

} // namespace

void BuildArt(Build& build)
{
    // Called only to fill build.sprites. Nothing of the base is drawn here, but a name that it
    // shares with the assets is reported.
    if (!build.base.empty())
        ReadFolders(build, build.base);

    build.ForEach(ReadFolders(build, build.assets), [&](const ArtFolder& art) {
        for (File& file : build.cache.Get(InputsOf(art), [&] { return Make(art); }))
            build.output.Add(art.package, std::move(file), {art.path});
    });
}

} // namespace content
