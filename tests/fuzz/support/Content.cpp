/*
 * Gives the fuzz targets the real content: the key made from the game's settings, the opened text
 * of a sealed file, and the names of the sealed files. A file that cannot be read or opened
 * throws.
 */
#include "tests/fuzz/support/Content.h"

#include "engine/platform/Files.h"
#include "foundation/config/ClientSettings.h"
#include "foundation/resources/DataFault.h"

#include <algorithm>

namespace fuzz {

const SealKey& Key()
{
    // Both are made once, at the first call, and the key needs the settings before it.
    static const ClientSettings settings = ClientSettings::Load();
    static const SealKey key(Files::Read(settings.certificate).value(), settings.salt);
    return key;
}

std::filesystem::path ContentFolder()
{
    return Files::ResourceFolder() / "content";
}

std::string Opened(std::string_view name)
{
    return Key().OpenFile(Files::Read(ContentFolder() / DataFault::DownloadName(name)).value()).value();
}

std::vector<std::string> SealedNames(std::string_view prefix)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ContentFolder()))
        if (std::string name = entry.path().stem(); name.starts_with(prefix) && entry.path().extension() == ".bytes")
            names.push_back(std::move(name));
    // A folder is listed in no fixed order.
    std::ranges::sort(names);
    return names;
}

std::string FirstLines(std::string_view text, std::size_t count)
{
    // Stops before the line break numbered count: "a\nb\nc" with 2 gives "a\nb". A shorter text is
    // returned whole.
    const auto end = std::ranges::find_if(text, [&](char each) { return each == '\n' && --count == 0; });
    return {text.begin(), end};
}

} // namespace fuzz
