#pragma once

#include "standin/server/Gateway.h"
#include "standin/server/Realm.h"
#include "standin/server/Server.h"
#include "standin/server/hub/Hub.h"
#include "standin/server/net/HttpsListener.h"

class Package;

namespace standin {

// Every address that the server answers, and what stands behind them. The server makes it in the background and lets
// one request in at a time.
class Site {
public:
    // `settings` are those that lead to this server.
    Site(const ServerOptions& options, const ClientSettings& settings, std::shared_ptr<const Clock> clock);
    ~Site();

    // `faultFor` is asked once. The faults that strike before the work is done are acted out here.
    WebReply Answer(const WebRequest& request, const FaultHook& faultFor);
    HubAccount AddPlayer(const Json& description);

private:
    WebReply AnswerPath(std::string_view path, const WebRequest& request);
    WebReply AnswerHub(std::string_view call, const std::string& body);
    WebReply ContentFile(std::string_view name) const;
    Json Manifest() const;

    std::filesystem::path contentFolder;
    std::unique_ptr<Package> pictures;
    SealKey key;
    Realm realm;
    Gateway gateway;
    Hub hub;
};

} // namespace standin
