#pragma once

#include "foundation/config/ClientSettings.h"
#include "standin/server/Fault.h"
#include "standin/server/hub/HubProtocol.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class Clock;
class Json;

namespace standin {

struct ServerOptions {
    std::filesystem::path dataFolder;  // its own, made when missing: the database and the TLS certificate
    int port = 0;                      // 0 takes a free one
    bool dev = false;                  // allows DevAddItem
    std::optional<std::uint64_t> seed; // makes the draws repeatable, but never a token or a key
    // What the content server publishes, when not the game's own content; the rules still go by the game's own tables.
    std::filesystem::path publishedContent;
};

// The stand-in for everything on the far side of the network: the game server, the content server, the store's
// pictures and the platform's hub, on one loopback HTTPS port. The game, the pilot, a test or `trundle-server` owns
// it, and it serves from threads of its own until it is destroyed. Any thread may call it.
class Server {
public:
    // Binds the port, or throws, and returns at once: the certificate, the database and the tables are made ready in
    // the background. Of the settings it reads `certificate` and `salt`, which give the seal key.
    Server(ServerOptions options, ClientSettings settings, std::shared_ptr<const Clock> clock);
    // Cuts open connections instead of waiting for them.
    ~Server();

    // The settings that it was given, with `gateway`, `hub`, both image hosts and `caFile` leading to this server.
    const ClientSettings& Settings() const;

    // Throws what went wrong if the start failed. On the very first start `caFile` exists only after this.
    void WaitUntilReady() const;

    // Makes a guest account with a player who is as far along as the description says (see PlayerDescription), and
    // returns the account, for `Sdk::Remember`. Waits until the server is ready. Throws if the description is bad.
    HubAccount AddPlayer(const Json& description);

    // The hook is asked about each request before it is served, on the server's threads, one request at a time.
    void SetFaultHook(FaultHook hook);

private:
    class Running;
    std::unique_ptr<Running> running;
};

// The description in tests/players/<name>.json. Throws if there is none.
Json PreparedPlayer(const std::string& name);

} // namespace standin
