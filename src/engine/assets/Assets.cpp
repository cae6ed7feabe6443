/*
 * Keeps the open packages in one list, with the built-in ones in front, so that `builtInCount` is
 * enough to tell them apart; later packages are only appended.
 */
#include "engine/assets/Assets.h"

#include "engine/core/ApplicationState.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

Assets& Assets::Instance()
{
    return ApplicationState::Get<Assets>();
}

Assets::Assets()
{
    for (const auto& file : Platform::Instance().builtInPackages)
        if (!OpenPackage(file))
            throw FileError("cannot open the built-in resources " + file.string());
    builtInCount = packages.size();
}

Package* Assets::OpenPackage(const std::filesystem::path& file)
{
    // Paths are compared as written, so two spellings of one file open it twice.
    for (const auto& package : packages)
        if (package->File() == file)
            return package.get();
    auto opened = Package::Open(file);
    return opened ? packages.emplace_back(std::move(opened)).get() : nullptr;
}

std::optional<std::string> Assets::ReadBuiltIn(std::string_view entry) const
{
    // The first package that has the entry decides; if it cannot be read there, no other is tried.
    for (std::size_t i = 0; i < builtInCount; ++i)
        if (packages[i]->Has(entry))
            return packages[i]->Read(entry);
    return std::nullopt;
}

void Assets::UnloadUnused()
{
    onUnload();
    for (const auto& package : packages)
        package->UnloadUnused();
}
