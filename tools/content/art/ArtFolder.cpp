/*
 * Reads a folder of SVG sheets and its optional atlas.yaml into one ArtFolder for each variant,
 * and draws their symbols. Read first gathers what the variants share, then copies that for each
 * entry and lets the entry override its copy. Without the yaml file, or without variants in it,
 * the shared part is the whole result.
 */
#include "tools/content/art/ArtFolder.h"

#include "tools/content/build/Yaml.h"

namespace content {

namespace {

std::string ReadOr(const Path& path, const std::string& fallback)
{
    return exists(path) ? ReadFile(path) : fallback;
}

// Leaves `text` as it was when the key is missing, which is how a variant inherits the folder's
// package.
void ReadText(const Yaml& map, std::string_view key, std::string& text)
{
    if (const Yaml* entry = map.Find(key))
        text = entry->Text();
}

} // namespace

std::vector<ArtFolder> ArtFolder::Read(const Build& build, const Path& folder)
{
    ArtFolder art;
    art.path = folder;
    art.look.palette = ReadOr(build.Find("art/style.css"), "");
    art.look.common = ReadOr(build.Find("art/common.svg"), "<svg/>");
    for (const Path& sheet : ListFiles(folder, ".svg"))
        art.sheets.emplace_back(sheet);
    if (!exists(folder / "atlas.yaml"))
        return {art};

    const Yaml options = Yaml::Load(folder / "atlas.yaml");
    options.AllowOnly({"package", "pictures", "scale", "variants"});
    ReadText(options, "package", art.package);
    if (const Yaml* pictures = options.Find("pictures"))
        art.pictures = pictures->Bool();
    if (const Yaml* scale = options.Find("scale")) {
        art.look.scale = scale->Number();
        // Put as a negation so that NaN, for which both comparisons are false, is refused too.
        if (!(art.look.scale > 0 && art.look.scale <= 8))
            scale->Fail("'scale' must be above 0 and at most 8");
    }
    if (!options.Find("variants"))
        return {art};

    // A sheet that a variant names is drawn for that one alone.
    const std::vector<Yaml>& entries = options.At("variants").Items();
    for (const Yaml& entry : entries)
        if (const Yaml* own = entry.Find("sheet"))
            std::erase_if(art.sheets, [&](const Sheet& sheet) { return sheet.Source() == folder / own->Text(); });

    // Copying starts only after the loop above has removed every named sheet from `art`; otherwise
    // an early variant would also draw a sheet that belongs to a later one. With sheets a, b and
    // c, and two entries that name b and c, the first variant draws a and b, the second a and c.
    std::vector<ArtFolder> variants;
    for (const Yaml& entry : entries) {
        entry.AllowOnly({"prefix", "package", "style", "sheet"});
        ArtFolder& variant = variants.emplace_back(art);
        if (const Yaml* own = entry.Find("sheet")) {
            if (!exists(folder / own->Text()))
                own->Fail("there is no such sheet");
            variant.sheets.emplace_back(folder / own->Text());
        }
        ReadText(entry, "prefix", variant.prefix);
        ReadText(entry, "package", variant.package);
        ReadText(entry, "style", variant.look.style);
    }
    return variants;
}

std::vector<Drawing> ArtFolder::Draw() const
{
    std::vector<Drawing> drawings;
    for (const Sheet& sheet : sheets) {
        for (Drawing& drawing : sheet.Draw(look)) {
            drawing.symbol.id.insert(0, prefix);
            drawings.push_back(std::move(drawing));
        }
    }
    return drawings;
}

} // namespace content
