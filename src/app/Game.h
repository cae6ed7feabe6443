#pragma once

// The whole game, put together: the application with its first scene on the way, the SDK plug-in, and the stand-in
// server unless the settings name another. `trundle` and the pilot each own one and run its frames.

#include "app/GameOptions.h"
#include "engine/Application.h"
#include "foundation/config/ClientSettings.h"

#include <memory>
#include <optional>

namespace standin {
class Sdk;
class Server;
} // namespace standin

class Game {
public:
    // What differs between a player's machine and a pilot's run.
    struct Host {
        std::shared_ptr<Clock> clock;
        // Chance has a new seed at every launch without one.
        std::optional<std::uint64_t> seed;
        bool audible = false;
        // Searched before the game's own resources.
        std::vector<std::filesystem::path> extraPackages;
        // What the server inside the process publishes as content, when not the game's own.
        std::filesystem::path publishedContent;
    };

    // Throws an error for the player to read when the options, the settings or the data folder are no good.
    Game(const GameOptions& options, const Host& host);
    ~Game();

    // Null when the settings name a gateway.
    standin::Server* Server() const { return server.get(); }
    standin::Sdk& Sdk() const { return *sdk; }

private:
    std::unique_ptr<standin::Server> server;
    // The application's platform owns it.
    standin::Sdk* sdk = nullptr;
    std::optional<Application> application;
};
