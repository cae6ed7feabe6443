// What the game server answers: read, applied to the player's state, and then looked at.

#include "gamestate/common/Lookup.h"
#include "tests/fuzz/Target.h"
#include "tests/fuzz/support/Recording.h"

namespace fuzz {
namespace {

class AnswerTarget : public Target {
protected:
    Client client;
    Backend backend;
    Recording recording{client, backend};
};

// The input is the answer to GetUserInfo.
class LoginTarget : public AnswerTarget {
    std::vector<std::string> Seeds() override { return {recording.firstLogin.Dump(), recording.lastLogin.Dump()}; }

    void Run(std::string_view input) override
    {
        if (!client.Login(Json::TryParse(input).value_or(Json())))
            return;
        LookAtEverything();
        for (const Operation& operation : Operations())
            client.Do(operation, [](const Json&) { return std::nullopt; });
    }
};

// The input is an object that names operations, each with the answers to its commands.
class CommandTarget : public AnswerTarget {
    std::vector<std::string> Seeds() override
    {
        std::vector<std::string> seeds;
        seeds.reserve(recording.steps.size() + 1);
        Json::Members everything;
        for (const Recording::Step& step : recording.steps) {
            everything.emplace_back(std::string(step.operation), step.answers);
            seeds.push_back(Json::Object({everything.back()}).Dump());
        }
        // The whole recording too, so that an answer can reach what only a long way leads to, and so that the inputs
        // may grow to that length.
        seeds.push_back(Json::Object(std::move(everything)).Dump());
        return seeds;
    }

    void Run(std::string_view input) override
    {
        const std::optional<Json> steps = Json::TryParse(input);
        if (!steps || !steps->IsObject())
            return;
        Expect(client.Login(recording.firstLogin), "a login puts everything right");
        const std::span<const Operation> operations = Operations();
        for (const auto& [name, answers] : steps->AsObject())
            if (const Operation* operation = FindBy(operations, name, &Operation::name); operation && answers.IsArray())
                if (!Do(*operation, answers.AsArray()))
                    return;
        LookAtEverything();
    }

    bool Do(const Operation& operation, const Json::Array& answers)
    {
        auto next = answers.begin();
        return client.Do(operation,
                         [&](const Json&) { return next == answers.end() ? std::nullopt : std::optional(*next++); });
    }
};

} // namespace

std::unique_ptr<Target> LoginAnswer()
{
    return std::make_unique<LoginTarget>();
}

std::unique_ptr<Target> CommandAnswers()
{
    return std::make_unique<CommandTarget>();
}

} // namespace fuzz
