/*
 * Gives access to the entries of a zip archive without regard to case. Open indexes the names
 * once, Read fetches bytes through that index, and Load decodes them and keeps the asset in
 * `loaded` until UnloadUnused finds that nobody else holds it.
 */
#include "engine/assets/Package.h"

#include "engine/core/ContentFaults.h"

#include <fmt/format.h>
#include <zip.h>

#include <array>

void Package::CloseArchive::operator()(zip* archive) const
{
    zip_discard(archive);
}

std::unique_ptr<Package> Package::Open(const std::filesystem::path& file)
{
    auto package = std::make_unique<Package>();
    package->file = file;
    package->archive.reset(zip_open(file.c_str(), ZIP_RDONLY, nullptr));
    if (!package->archive)
        return nullptr;

    const auto count = static_cast<std::size_t>(zip_get_num_entries(package->archive.get(), 0));
    for (std::size_t index = 0; index < count; ++index) {
        // An entry without a name still gets a place, so that positions in `entries` match the
        // archive's indices, as Load needs. Of names that differ only in case, the first is kept.
        const char* name = zip_get_name(package->archive.get(), index, 0);
        package->indices.emplace(ToLower(package->entries.emplace_back(name ? name : "")), index);
    }
    return package;
}

bool Package::Has(std::string_view entry) const
{
    return indices.contains(ToLower(entry));
}

std::optional<std::string> Package::Read(std::string_view entry) const
{
    const auto found = indices.find(ToLower(entry));
    if (found == indices.end())
        return std::nullopt;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> source(zip_fopen_index(archive.get(), found->second, 0),
                                                                    zip_fclose);

    // Read to its end, not to its stated size: only then is the checksum tested.
    std::string bytes;
    std::array<char, 65536> chunk;
    // Starting at -1 sends an entry that cannot be opened to the report below, like a failed read.
    // Only 0 means that the end was reached, so an empty entry gives an empty string.
    zip_int64_t count = -1;
    while (source && (count = zip_fread(source.get(), chunk.data(), chunk.size())) > 0)
        bytes.append(chunk.data(), static_cast<std::size_t>(count));
    if (count == 0)
        return bytes;
    ContentFaults::Report("damaged package entry", fmt::format("{} in {}", entry, file.string()));
    return std::nullopt;
}

std::shared_ptr<Asset> Package::Load(std::string_view name, std::string_view extension, Decoder decode)
{
    // The extension must already be in lower case, since the key is later looked up in `indices`
    // as it stands.
    const std::string key = ToLower(name).append(extension);
    if (const auto found = loaded.find(key); found != loaded.end())
        return found->second;
    auto bytes = Read(key);
    if (!bytes)
        return nullptr;

    const std::string& entry = entries[indices.at(key)];
    // Takes the archive's own spelling instead of the caller's. The view stays valid because
    // `entries` no longer changes after Open.
    const std::string_view ownName = std::string_view(entry).substr(0, name.size());
    try {
        std::shared_ptr<Asset> asset = decode(*this, ownName, std::move(*bytes));
        if (asset)
            asset->name = ownName;
        // A null from the decoder is remembered too, until UnloadUnused, whereas an asset that
        // throws is decoded and reported again at the next Load.
        return loaded[key] = asset;
    } catch (const std::runtime_error& error) {
        ContentFaults::Report("broken asset", fmt::format("{}: {}", entry, error.what()));
        return nullptr;
    }
}

// A count of 1 is the hold of `loaded` itself. The passes go on until one frees nothing.
void Package::UnloadUnused()
{
    // Freeing an atlas leaves its pages unused in turn.
    while (std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() <= 1; }) > 0) {
    }
}
