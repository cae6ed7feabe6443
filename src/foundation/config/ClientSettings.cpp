/*
 * Builds the installation's settings by laying JSON files over one another. Load applies the
 * shipped defaults and then the optional overrides, and Override parses each file, checks the
 * limited values and makes the file paths absolute.
 */
#include "foundation/config/ClientSettings.h"

#include "engine/core/ApplicationState.h"
#include "engine/data/JsonFields.h"
#include "engine/platform/Files.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

void RequireOneOf(std::string_view key, std::string_view value, std::initializer_list<std::string_view> allowed)
{
    // An empty value passes unchecked; for systemLanguage it leaves the choice to the locale.
    if (!value.empty() && std::ranges::find(allowed, value) == allowed.end())
        throw JsonError(fmt::format("{}: \"{}\" is not one of {}", key, value, fmt::join(allowed, ", ")));
}

void ResolveFile(std::string_view key, std::string& path, const Files::Path& folder)
{
    if (path.empty())
        return;
    // A path resolved by an earlier file is already absolute, and joining an absolute path to a
    // folder yields that path unchanged, so a later Override keeps it.
    path = (folder / path).string();
    if (!Files::Size(path))
        throw JsonError(fmt::format("{}: there is no file {}", key, path));
}

} // namespace

ClientSettings& ClientSettings::Instance()
{
    return ApplicationState::Get<ClientSettings>();
}

ClientSettings ClientSettings::Load(const std::filesystem::path& overrides)
{
    ClientSettings settings;
    // The defaults go first, so that keys in the overrides win.
    settings.Override(Files::ResourceFolder() / "config" / "settings.json");
    if (!overrides.empty())
        settings.Override(overrides);
    return settings;
}

void ClientSettings::Override(const std::filesystem::path& file)
{
    const auto text = Files::Read(file);
    if (!text)
        throw FileError("cannot read the settings " + file.string());
    try {
        FromJson(Json::Parse(*text), *this, UnknownMembers::Refuse);
        RequireOneOf("platform", platform, {"android", "iphone", "desktop", "editor"});
        RequireOneOf("systemLanguage", systemLanguage, {"ko", "en"});
        const Files::Path folder = std::filesystem::absolute(file).parent_path();
        ResolveFile("caFile", caFile, folder);
        ResolveFile("certificate", certificate, folder);
    } catch (const JsonError& error) {
        // Adds the file's name to what the parser or the checks report.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

std::string ClientSettings::HubAddress(std::string_view page) const
{
    return fmt::format("{}{}{}", hub, hub.ends_with('/') ? "" : "/", page);
}
