#pragma once

// The running application's packages: the built-in ones and those that the game has opened since. The loads answer null
// for what is not there, and leave it to the caller whether that is a content fault.

#include "engine/assets/Package.h"
#include "engine/core/Action.h"

#include <vector>

class Assets {
public:
    static Assets& Instance();
    // Throws FileError when a built-in package cannot be opened.
    Assets();

    // The same package for the same file; null when it cannot be opened.
    Package* OpenPackage(const std::filesystem::path& file);
    // The built-in ones first.
    const std::vector<std::unique_ptr<Package>>& Packages() const { return packages; }

    std::optional<std::string> ReadBuiltIn(std::string_view entry) const;

    template <class T>
    std::shared_ptr<T> LoadBuiltIn(std::string_view name)
    {
        return LoadFrom<T>(builtInCount, name);
    }

    // From the built-in packages or any that is open.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name)
    {
        return LoadFrom<T>(packages.size(), name);
    }

    void UnloadUnused();

    // Told before unused assets are freed, so that a cache can let go of its own.
    Listeners<> onUnload;

private:
    template <class T>
    std::shared_ptr<T> LoadFrom(std::size_t packageCount, std::string_view name)
    {
        for (std::size_t i = 0; i < packageCount; ++i)
            if (auto asset = packages[i]->Load<T>(name))
                return asset;
        return nullptr;
    }

    std::vector<std::unique_ptr<Package>> packages;
    std::size_t builtInCount = 0;
};
