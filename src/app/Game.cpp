/*
 * Builds the game in one constructor: it loads the settings, makes the data folder, starts a
 * server in the process if no gateway is named, and describes the machine in a Platform for the
 * application. The order matters, because the server may replace the settings that the platform
 * and the rest of the client then read. The first scene is loaded last, once the application
 * exists.
 */
#include "app/Game.h"

#include "engine/data/Json.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "standin/sdk/Sdk.h"
#include "standin/server/Server.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <random>

namespace {

std::string LocaleLanguage()
{
    // The first variable that is set and not empty decides. With LC_ALL empty, LC_MESSAGES unset
    // and LANG at ko_KR.UTF-8 the result is "ko"; with LC_ALL at C it is "en", whatever LANG says.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return std::string_view(locale).starts_with("ko") ? "ko" : "en";
    return "en";
}

PlatformKind KindOf(std::string_view setting)
{
    if (setting == "iphone")
        return PlatformKind::IPhone;
    if (setting == "desktop")
        return PlatformKind::Desktop;
    // Any other text, an empty one included, counts as Android.
    return setting == "editor" ? PlatformKind::Editor : PlatformKind::Android;
}

Platform MakePlatform(const GameOptions& options, const Game::Host& host, const ClientSettings& settings)
{
    Platform platform{.clock = host.clock,
                      .seed = host.seed ? *host.seed : std::random_device()(),
                      .dataFolder = options.data / "files",
                      .builtInPackages = host.extraPackages,
                      .caFile = settings.caFile,
                      .audible = host.audible,
                      .kind = KindOf(settings.platform),
                      .systemLanguage = settings.systemLanguage.empty() ? LocaleLanguage() : settings.systemLanguage};
    // Goes in behind the host's packages, which have to be searched first.
    platform.builtInPackages.push_back(Files::ResourceFolder() / "builtin.zip");
    if (utsname system{}; uname(&system) == 0) {
        platform.operatingSystem = std::string(system.release) + " / " + system.sysname;
        platform.deviceModel = system.machine;
    }
    return platform;
}

} // namespace

Game::Game(const GameOptions& options, const Host& host)
{
    ClientSettings settings = ClientSettings::Load(options.settings);
    Files::MakeFolder(options.data);
    if (settings.gateway.empty()) {
        server = std::make_unique<standin::Server>(standin::ServerOptions{.dataFolder = options.data / "server",
                                                                          .seed = host.seed,
                                                                          .publishedContent = host.publishedContent},
                                                   settings, host.clock);
        // From here on the client uses the server's version of the settings.
        settings = server->Settings();
    }

    Platform platform = MakePlatform(options, host, settings);
    auto plugin = std::make_shared<standin::Sdk>(options.data / "sdk");
    // Taken before the pointer is moved into the platform, which then keeps the plug-in alive.
    sdk = plugin.get();
    // The editor skips the platform's login and plays with whatever account the device has.
    if (server && platform.kind == PlatformKind::Editor && !Files::Exists(options.data / "sdk"))
        sdk->Remember(server->AddPlayer(Json::Object({{"dailyRewardDue", true}})));
    platform.plugin = std::move(plugin);

    application.emplace(std::move(platform));
    ClientSettings::Instance() = std::move(settings);
    if (!Scenes::Instance().Exists(options.scene))
        throw std::runtime_error("there is no scene \"" + options.scene + "\"");
    Scenes::Instance().Load(options.scene);
}

// Defined here, where Server is a complete type, as its unique_ptr needs. Members go in reverse
// order, so the application ends before the server.
Game::~Game() = default;
