/*
 * Gives the content tests a small project of their own: Build writes sources and runs the tool,
 * and Archive and BuiltInJson read back what it made.
 */
#include "tests/content/ContentFixture.h"

#include "engine/core/Strings.h"
#include "tools/content/build/Zip.h"

ContentFixture::ContentFixture()
{
    options.assets = folder / "assets";
    options.out = folder / "out";
    options.cache = folder / "cache";
}

std::string ContentFixture::Build(const Files& sources)
{
    // Sources from earlier calls stay, so a test can build again after changing one file.
    // Normalizing lets a name such as ../tests/a.yaml lead out of the assets folder.
    for (const auto& [name, text] : sources)
        content::WriteFile((options.assets / name).lexically_normal(), text);
    std::string errors;
    // The folder's path is cut out, so expected errors can start at the source's relative name.
    for (const std::string& error : content::BuildContent(options))
        errors += ReplaceAll(error, options.assets.string() + "/", "") + "\n";
    return errors;
}

ContentFixture::Files ContentFixture::Archive(const content::Path& name) const
{
    Files entries;
    const std::vector<content::File> files = content::Unzip(options.out / name).value();
    for (const content::File& file : files)
        entries[file.name] = file.bytes;
    return entries;
}

nlohmann::ordered_json ContentFixture::BuiltInJson(const std::string& entry) const
{
    return nlohmann::ordered_json::parse(Archive().at(entry));
}

std::string ContentFixture::Sheet(const std::string& contents)
{
    return "<svg xmlns='http://www.w3.org/2000/svg'>\n" + contents + "</svg>";
}
