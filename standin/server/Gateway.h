#pragma once

#include "engine/data/Json.h"
#include "foundation/seal/SealKey.h"
#include "serverlink/packets/LoginPackets.h"

#include <functional>
#include <optional>

namespace standin {

class Realm;

// A request that has been opened.
struct Command {
    RequestPacket envelope;
    Json data;
};

// Where the game's commands arrive. It opens and seals them, keeps the sessions, runs each command in one transaction
// with its stored answer, and leaves the judging to the rules. The server owns it.
class Gateway {
public:
    Gateway(Realm& realm, SealKey key, bool dev, std::function<GetCdnInfoResData()> whereIsContent);

    // Nothing when the body is not a sealed request.
    std::optional<Command> Open(const std::string& body) const;

    // Both give the sealed answer.
    std::string Answer(const Command& command);
    std::string Refuse(const Command& command, NetErrorCode code, const std::string& reason) const;

private:
    struct Outcome;

    std::string Login(const Command& command);
    Outcome RunInSession(const Command& command);
    void RenewSession(const RequestPacket& envelope);
    Outcome Judge(const Command& command);
    Json Execute(const Command& command);
    Json DescribeOfferedAccount(const Command& command);

    Outcome Success(const RequestPacket& envelope, Json returnData) const;
    Outcome Failure(const RequestPacket& envelope, NetErrorCode code, const std::string& reason) const;
    std::string Seal(const RequestPacket& envelope, const Outcome& outcome) const;

    Realm& realm;
    SealKey key;
    bool dev;
    std::function<GetCdnInfoResData()> whereIsContent;
};

} // namespace standin
