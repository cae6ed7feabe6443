/*
 * Sets up one player on the server's own rules and passes requests to them without a network. The
 * constructor creates the player, signs in at the hub and logs in through the gateway. Command and
 * Call then fill in what a request lacks from that session and account.
 */
#include "tests/fuzz/support/Backend.h"

#include "serverlink/packets/UserPackets.h"
#include "standin/server/rules/PlayerDescription.h"
#include "tests/fuzz/support/Content.h"

namespace fuzz {
namespace {

constexpr const char* DeviceKey = "device";

constexpr const char* Description = R"({
    "clearedDungeons": 3, "abilityLevel": 2, "inventoryLevel": 5, "materials": 3,
    "holdings": {"101": 200000, "102": 500, "201": 3000}, "artifactLevel": 1, "artifactPieces": 20, "openSlots": 1,
    "mainQuestOrder": 1, "mail": [{"id": 101, "count": 1000}], "dailyRewardDue": true})";

// A member that the request already has stays, even if it is wrong, so that odd values reach the
// server. A request that is no object is passed on as it is.
void Default(Json& request, std::string_view key, Json value)
{
    if (request.IsObject() && !request.Find(key))
        request.Set(key, std::move(value));
}

} // namespace

Backend::Backend()
    : realm(":memory:", standin::GameTables(ContentFolder(), Key()), clock, 1),
      gateway(realm, Key(), true, [] { return GetCdnInfoResData(); }), hub(realm, "https://localhost/")
{
    standin::Accounts accounts(realm.Store());
    const std::int64_t vid = accounts.AddGuest(accounts.Device(DeviceKey));
    // Refusing unknown members makes a misspelt name in the description fail here and not go
    // unnoticed.
    const auto player = FromJson<standin::PlayerDescription>(Json::Parse(Description), UnknownMembers::Refuse);
    realm.WithPlayer(vid, [&](standin::Turn& turn) { player.ApplyTo(turn); });
    account = accounts.SignIn(vid);

    LoginReqPacket login;
    login.requestData = {.corvVid = static_cast<int>(vid), .corvSessionKey = account.accessToken};
    // The answer is read into the session, so later commands carry its user and session key.
    FromJson(Command(ToJson(login)).value(), session);
}

std::optional<Json> Backend::Command(Json request)
{
    Default(request, "seq", ++session.seq);
    Default(request, "userUid", session.userUid);
    Default(request, "sessionKey", session.sessionKey);
    const std::optional<standin::Command> command = gateway.Open(Key().SealCommand(request.Dump()));
    if (!command)
        return std::nullopt;
    // An answer that does not open throws. Nothing is returned only when the gateway refuses the
    // request.
    return Json::Parse(Key().OpenCommand(gateway.Answer(*command)).value());
}

std::optional<Json> Backend::Call(std::string_view name, Json request)
{
    Default(request, "deviceKey", DeviceKey);
    Default(request, "vid", account.vid);
    Default(request, "accessToken", account.accessToken);
    try {
        return hub.Answer(name, request);
    } catch (const JsonError&) {
        // Other exceptions pass through to the caller.
        return std::nullopt;
    }
}

Json Backend::UserInfo()
{
    return Command(Json::Object({{"apiName", GetUserInfoReqPacket::ApiName}})).value();
}

} // namespace fuzz
