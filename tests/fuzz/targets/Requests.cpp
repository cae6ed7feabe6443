// What reaches the server from a player who is logged in. An input is a list of requests.

#include "serverlink/packets/InventoryPackets.h"
#include "serverlink/packets/UserPackets.h"
#include "standin/server/hub/Catalogue.h"
#include "tests/fuzz/Target.h"
#include "tests/fuzz/support/Recording.h"

namespace fuzz {
namespace {

Json::Array RequestsIn(std::string_view input)
{
    const std::optional<Json> requests = Json::TryParse(input);
    return requests && requests->IsArray() ? requests->AsArray() : Json::Array();
}

void ExpectSoundPlayer(const Json& userInfo)
{
    const auto answer = FromJson<GetUserInfoResPacket>(userInfo);
    Expect(answer.result.code == NetErrorCode::SUCCESS, "the player can still log in");
    for (const AssetNetData& currency : answer.returnData.assetData)
        Expect(currency.count >= 0, "no currency is in debt");
    for (const InventoryNetData& stack : answer.returnData.inventoryData)
        Expect(stack.item_count > 0, "a stack holds something");
}

// Beside its own members, a request may say how many seconds to "wait" before it.
class GatewayTarget : public Target {
    std::vector<std::string> Seeds() override
    {
        Client client;
        std::vector<std::string> seeds;
        // Three at a time, since a command may need those before it; and all of them, so that a request can reach what
        // only a long way leads to, and so that the inputs may grow to that length.
        Json::Array latest;
        Json::Array everything;
        for (const Recording::Step& step : Recording(client, backend).steps) {
            for (const Json& request : step.requests) {
                latest.emplace_back(request).Set("wait", 1);
                everything.push_back(latest.back());
                if (latest.size() > 3)
                    latest.erase(latest.begin());
                seeds.push_back(Json(latest).Dump());
            }
        }
        seeds.push_back(Json(everything).Dump());
        seeds.emplace_back(R"([{"apiName":"DevAddItem","requestData":{"itemId":101,"itemCount":5},"seq":7,"wait":80000},
                               {"apiName":"GetExistingUserInfo","requestData":{"corvVid":1}},{"apiName":"GetCdnInfo"},
                               {"apiName":"Login","requestData":{"corvVid":1,"corvSessionKey":"guessed"}}])");
        return seeds;
    }

    void Run(std::string_view input) override
    {
        const Backend::Trial trial(backend);
        for (const Json& request : RequestsIn(input)) {
            constexpr std::int64_t WithinSession = 86'000;
            if (request["wait"].IsInteger()) {
                backend.Wait(
                    static_cast<double>(std::clamp<std::int64_t>(request["wait"].AsInteger(), 0, WithinSession)));
                // Keeps the session alive, whatever becomes of the request.
                backend.Command(Json::Object());
            }
            if (const std::optional<Json> answer = backend.Command(request))
                Expect(FromJson<ResponsePacket>(*answer).result.code != NetErrorCode::DB_FAILED, "the database holds");
        }
        ExpectSoundPlayer(backend.UserInfo());
    }

    Backend backend;
};

// Beside its own members, a request has the name of its "call".
class HubTarget : public Target {
    std::vector<std::string> Seeds() override
    {
        const auto call = [](const char* name, std::string_view subject = "") {
            return Json::Object({{"call", name}, {"language", "ko"}, {"subject", subject}});
        };
        std::vector<Json::Array> lists = {{call("guest"), call("resume"), call("logout")},
                                          {call("link"), call("comment", "Hello"), call("profile")},
                                          {call("member"), call("link"), call("choose", "2")},
                                          {ToJson(standin::HubRequest{"other", "2", "guessed", "en"})}};
        for (const standin::Offer& offer : standin::Catalogue())
            lists.push_back({call("shop", offer.location), call("pay", offer.id), call("deliver")});

        std::vector<std::string> seeds;
        seeds.reserve(lists.size());
        for (const Json::Array& list : lists)
            seeds.push_back(Json(list).Dump());
        return seeds;
    }

    void Run(std::string_view input) override
    {
        const Backend::Trial trial(backend);
        for (const Json& request : RequestsIn(input))
            if (request["call"].IsString())
                backend.Call(request["call"].AsString(), request);
    }

    Backend backend;
};

} // namespace

std::unique_ptr<Target> GatewayRequests()
{
    return std::make_unique<GatewayTarget>();
}

std::unique_ptr<Target> HubRequests()
{
    return std::make_unique<HubTarget>();
}

} // namespace fuzz
