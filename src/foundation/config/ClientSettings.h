#pragma once

// What differs between installations: the servers, the signing certificate and the like. The defaults are in
// config/settings.json; whoever launches the game puts the result into Instance() before the first scene is loaded.

#include "engine/data/Fields.h"

#include <filesystem>
#include <string>

struct ClientSettings {
    // The running application's.
    static ClientSettings& Instance();

    // The defaults, overridden key by key by that file if one is named. A relative path in a file is taken from the
    // file's folder. Throws std::runtime_error naming the file and the key. Needs no application.
    static ClientSettings Load(const std::filesystem::path& overrides = {});
    // Overrides these settings with the file's.
    void Override(const std::filesystem::path& file);
    // The address of a page of the hub, whether or not `hub` ends with a slash.
    std::string HubAddress(std::string_view page) const;

    // The game server's full address; empty to run the stand-in server inside the process.
    std::string gateway;
    // The base address of check.php and of the hub's other routes.
    std::string hub;
    std::string imageHostLive;
    std::string imageHostSandbox;
    std::string caFile;
    // The DER file that stands for the package's signing certificate.
    std::string certificate;
    std::string salt;
    std::string packageId;
    // "android", "iphone", "desktop" or "editor". The game reads it as Platform::kind.
    std::string platform;
    // "ko" or "en"; empty to follow the locale. The game reads it as Platform::systemLanguage.
    std::string systemLanguage;

    FIELDS(gateway, hub, imageHostLive, imageHostSandbox, caFile, certificate, salt, packageId, platform,
           systemLanguage)
};
