#pragma once

#include "engine/data/JsonFields.h"
#include "engine/net/HttpRequest.h"
#include "foundation/seal/SealKey.h"
#include "serverlink/packets/UserPackets.h"
#include "standin/server/Server.h"
#include "tests/support/TestApplication.h"

#include <gtest/gtest.h>

// Waits for the request without letting any game time pass.
HttpRequest Finished(HttpRequest request);

// Speaks to a server over HTTPS with nothing of the game but the seal. It needs a running application.
class WireClient {
public:
    explicit WireClient(ClientSettings settings);

    // The whole answer, or null when none arrives that opens. `data` is JSON text.
    Json Send(const std::string& command, const std::string& data = "{}") { return Resend(++seq, command, data); }
    Json Resend(int number, const std::string& command, const std::string& data = "{}");
    int Code(const std::string& command, const std::string& data = "{}");
    // The answer's record. Throws unless the command succeeds.
    Json Do(const std::string& command, const std::string& data = "{}");

    int Login(const standin::HubAccount& account);
    GetUserInfoResData State() { return FromJson<GetUserInfoResData>(Do("GetUserInfo")); }
    int Held(int itemId);
    // Plays the stage and wins.
    Json Win(int stageId);

    ClientSettings settings;
    RequestPacket envelope;
    int seq = 0;

private:
    SealKey key;
};

// An in-process server, and an application that trusts it, on one stepped clock.
class ServerFixture : public testing::Test {
protected:
    ServerFixture();

    // Logged in as the prepared player, with the members of `changes` in place of its own.
    WireClient Player(const std::string& name, const std::string& changes = "{}");
    WireClient NewPlayer();

    TempFolder data;
    std::shared_ptr<SteppedClock> clock = std::make_shared<SteppedClock>();
    standin::Server server{{.dataFolder = data.Path() / "server", .seed = 1}, ClientSettings::Load(), clock};
    TestApplication game{[this](Platform& platform) { platform.caFile = server.Settings().caFile; }};
};
