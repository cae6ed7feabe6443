/*
 * Lets the client do each operation once against the backend and keeps what passes between them.
 * The client's request is trimmed, recorded and sent to the backend in that form, and the trimmed
 * answer is both recorded and handed back to the client. The steps share one player, so later ones
 * depend on earlier ones, and the trial spans them all.
 */
#include "tests/fuzz/support/Recording.h"

#include "engine/core/Log.h"
#include "tests/fuzz/Target.h"

namespace fuzz {
namespace {

Json Only(std::initializer_list<std::string_view> keys, const Json& packet)
{
    Json kept;
    for (const std::string_view key : keys)
        kept.Set(key, packet[key]);
    return kept;
}

Json Essentials(const Json& answer)
{
    return Only({"timestamp", "result", "returnData"}, answer);
}

} // namespace

Recording::Recording(Client& client, Backend& backend)
{
    const Backend::Trial trial(backend);
    const Json firstOfTheDay = backend.UserInfo();
    Expect(client.Login(firstOfTheDay), "the client takes the server's login answer");

    for (const Operation& operation : Operations()) {
        Step& step = steps.emplace_back(Step{operation.name});
        const bool succeeded = client.Do(operation, [&](const Json& request) {
            step.requests.push_back(Only({"apiName", "requestData"}, request));
            return step.answers.emplace_back(Essentials(backend.Command(step.requests.back()).value()));
        });
        if (!succeeded || step.answers.empty())
            Log::Warning("\"{}\" gives no good seed: {}", operation.name, Json(step.answers).Dump());
        // Runs after the first operation alone, the one that renews the sub quests. The daily
        // event data comes from the login before it, so that this one seed has both.
        if (firstLogin.IsNull()) {
            Json data = backend.UserInfo()["returnData"];
            data.Set("receivedDailyEventData", firstOfTheDay["returnData"]["receivedDailyEventData"]);
            firstLogin = Essentials(firstOfTheDay);
            firstLogin.Set("returnData", std::move(data));
        }
    }
    lastLogin = Essentials(backend.UserInfo());
}

} // namespace fuzz
