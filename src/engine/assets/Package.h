#pragma once

// A zip file of assets, which decodes each once and shares it. Assets owns the packages and never closes one.

#include "engine/assets/Asset.h"
#include "engine/core/Strings.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

class Package {
public:
    // Null when the file is missing or is no zip file.
    static std::unique_ptr<Package> Open(const std::filesystem::path& file);

    const std::filesystem::path& File() const { return file; }
    // The entries' names with their extensions, in the package's order.
    const std::vector<std::string>& Entries() const { return entries; }

    // An entry is found whatever the case of its name.
    bool Has(std::string_view entry) const;
    std::optional<std::string> Read(std::string_view entry) const;

    // Null when there is no such asset, which is for the caller to report, or when it cannot be decoded, which is a
    // content fault.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name)
    {
        return std::static_pointer_cast<T>(
            Load(name, T::Extension, [](Package& package, std::string_view asset, std::string bytes) {
                return std::shared_ptr<Asset>(T::Decode(package, asset, std::move(bytes)));
            }));
    }

    void UnloadUnused();

private:
    using Decoder = std::shared_ptr<Asset> (*)(Package&, std::string_view, std::string);

    struct CloseArchive {
        void operator()(zip* archive) const;
    };

    std::shared_ptr<Asset> Load(std::string_view name, std::string_view extension, Decoder decode);

    std::filesystem::path file;
    std::unique_ptr<zip, CloseArchive> archive;
    std::vector<std::string> entries;
    // Both by the entry's name in lower case.
    StringMap<std::size_t> indices;
    StringMap<std::shared_ptr<Asset>> loaded;
};
