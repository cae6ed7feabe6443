#pragma once

#include "standin/server/hub/Accounts.h"

#include <string_view>

class Json;

namespace standin {

class Realm;
struct Offer;

// The platform's side of the SDK: accounts, profiles and the store. Each call is one transaction. The server owns it.
class Hub {
public:
    // `imageHost` ends with a slash.
    Hub(Realm& realm, std::string imageHost);

    // Nothing for a call that it does not know. Throws JsonError for a request that cannot be read.
    std::optional<Json> Answer(std::string_view call, const Json& request);

private:
    // A request whose token is good.
    struct Caller : HubRequest {
        std::int64_t account = 0;
    };

    Json AddGuest(const HubRequest& request);
    HubAnswer SignInMember(const HubRequest& request);

    HubAnswer Resume(const Caller& caller);
    HubAnswer SignOut(const Caller& caller);
    HubAnswer Link(const Caller& caller);
    HubAnswer Choose(const Caller& caller);
    HubAnswer Profile(const Caller& caller);
    HubAnswer SetComment(const Caller& caller);

    HubAnswer Shop(const Caller& caller);
    // Paying and delivering are separate calls, as with a real market. An order that was cut off between them waits
    // for the next delivery.
    HubAnswer Pay(const Caller& caller);
    HubAnswer Deliver(const Caller& caller);

    bool HasPendingOrder(const Caller& caller);
    bool IsSoldOut(const Caller& caller, const Offer& offer);

    Realm& realm;
    Accounts accounts;
    std::string imageHost;
};

} // namespace standin
