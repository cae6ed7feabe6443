/*
 * Plays the client's side of the protocol for tests. Each command ends up in Resend, which puts
 * the number, name and data into one envelope, seals it, sends it and opens the answer. Login
 * stores the user and session in that envelope, so it has to come before commands that need them.
 * The fixture at the end prepares clients that are already logged in to its in-process server.
 */
#include "tests/standin/WireClient.h"

#include "engine/net/HttpClient.h"
#include "engine/platform/Files.h"
#include "serverlink/packets/LoginPackets.h"

#include <fmt/format.h>

HttpRequest Finished(HttpRequest request)
{
    EXPECT_TRUE(HttpClient::Instance().WaitUntilIdle(std::chrono::seconds(30)));
    return request;
}

// The key reads the member `settings`, which is declared before it and so is already filled. It is
// built only here: replacing `settings` later changes the addresses but not the key.
WireClient::WireClient(ClientSettings given)
    : settings(std::move(given)), key(Files::Read(settings.certificate).value(), settings.salt)
{}

// Leaves `seq` alone, so repeating an old number does not disturb the numbering of later Sends.
Json WireClient::Resend(int number, const std::string& command, const std::string& data)
{
    envelope.seq = number;
    envelope.apiName = command;
    Json packet = ToJson(envelope);
    packet.Set("requestData", Json::Parse(data));
    const HttpRequest request = Finished(HttpRequest::Put(settings.gateway, key.SealCommand(packet.Dump())));
    const auto text = request.Error().empty() ? key.OpenCommand(request.Body()) : std::nullopt;
    return text ? Json::Parse(*text) : Json();
}

int WireClient::Code(const std::string& command, const std::string& data)
{
    return FromJson<int>(Send(command, data)["result"]["code"]);
}

Json WireClient::Do(const std::string& command, const std::string& data)
{
    const Json answer = Send(command, data);
    if (answer["result"]["code"] != Json(200))
        throw std::runtime_error(command + " " + data + " was answered with " + answer["result"].Dump());
    return answer["returnData"];
}

int WireClient::Login(const standin::HubAccount& account)
{
    const LoginReqData request{.corvVid = std::stoi(account.vid), .corvSessionKey = account.accessToken};
    const auto answer = FromJson<ResponsePacket>(Send("Login", ToJson(request).Dump()));
    envelope.userUid = answer.userUid;
    envelope.sessionKey = answer.sessionKey;
    return static_cast<int>(answer.result.code);
}

// An item is looked for among the assets first and then in the inventory; one that is in neither
// counts as 0.
int WireClient::Held(int itemId)
{
    const GetUserInfoResData state = State();
    if (const auto asset = std::ranges::find(state.assetData, itemId, &AssetNetData::id);
        asset != state.assetData.end())
        return asset->count;
    const auto stack = std::ranges::find(state.inventoryData, itemId, &InventoryNetData::item_id);
    return stack == state.inventoryData.end() ? 0 : stack->item_count;
}

Json WireClient::Win(int stageId)
{
    // Doubled braces are literal ones to fmt, so stage 20001 gives {"stageId":20001}.
    Do("StartGame", fmt::format(R"({{"stageId":{}}})", stageId));
    return Do("EndGame", fmt::format(R"({{"stageId":{},"result":1}})", stageId));
}

ServerFixture::ServerFixture()
{
    server.WaitUntilReady();
    ClientSettings::Instance() = server.Settings();
}

WireClient ServerFixture::Player(const std::string& name, const std::string& changes)
{
    Json description = standin::PreparedPlayer(name);
    const Json changed = Json::Parse(changes);
    // Replaces whole top-level members: a nested object in `changes` is not merged with the
    // prepared one.
    for (const auto& [key, value] : changed.AsObject())
        description.Set(key, value);
    WireClient client(server.Settings());
    EXPECT_EQ(client.Login(server.AddPlayer(description)), 200);
    return client;
}

WireClient ServerFixture::NewPlayer()
{
    const HttpRequest guest = Finished(HttpRequest::Post(server.Settings().hub + "/hub/guest", ""));
    WireClient client(server.Settings());
    EXPECT_EQ(client.Login(FromJson<standin::HubAccount>(Json::Parse(guest.Body()))), 200);
    return client;
}
