#pragma once

// The server's gateway and hub without the network, on a database in memory, with one player who is logged in and has
// something to do everywhere. The targets that need a server own one.

#include "engine/platform/Clock.h"
#include "standin/server/Gateway.h"
#include "standin/server/Realm.h"
#include "standin/server/hub/Hub.h"

namespace fuzz {

class Backend {
public:
    // Takes back all that has happened since it was made, the passing of time included.
    class Trial {
    public:
        explicit Trial(Backend& backend) : clock(*backend.clock), start(clock.Steady()), work(backend.realm.Store()) {}
        ~Trial() { clock.Advance(start - clock.Steady()); }

    private:
        SteppedClock& clock;
        double start;
        standin::Database::Transaction work;
    };

    Backend();

    // Seals the request, in the player's session unless it names another, and opens the answer. Nothing when the
    // gateway does not take it for a command.
    std::optional<Json> Command(Json request);
    // With the player's token, unless the request has one. Nothing when the hub does not know or cannot read it.
    std::optional<Json> Call(std::string_view name, Json request);
    void Wait(double seconds) { clock->Advance(seconds); }

    // The answer to GetUserInfo.
    Json UserInfo();

private:
    std::shared_ptr<SteppedClock> clock = std::make_shared<SteppedClock>();
    standin::Realm realm;
    standin::Gateway gateway;
    standin::Hub hub;
    standin::HubAccount account;
    RequestPacket session;
};

} // namespace fuzz
