/*
 * Answers the bridge's messages by passing each to the function listed for its class. Call first
 * looks for an error queued by Fail, which takes the place of the real answer, and otherwise goes
 * through the Classes table. Services keeps the SDK's state and the queued errors from one call to
 * the next.
 */
#include "standin/sdk/Sdk.h"

#include "standin/sdk/calls/Calls.h"

#include <deque>

namespace standin {
namespace {

constexpr std::pair<std::string_view, Json (*)(SdkState&, const SdkCall&)> Classes[] = {
    {"Auth", AnswerAuth},         {"Configuration", AnswerConfiguration}, {"Logger", AnswerConfiguration},
    {"IAP", AnswerStore},         {"Promotion", AnswerPromotion},         {"Push", AnswerPush},
    {"SocialCorv", AnswerSocial},
};

Json Answer(SdkState& state, const SdkCall& call)
{
    const std::string className = call.Text("class");
    for (const auto& [name, answer] : Classes) {
        if (name == className)
            return answer(state, call);
    }
    // Analytics are dropped, and there is nobody to share with and no other network to sign in to.
    call.Fail(CorvResult::NOT_SUPPORTED);
    return {};
}

} // namespace

struct Sdk::Services {
    SdkState state;
    StringMap<std::deque<int>> failures;
};

Sdk::Sdk(const std::filesystem::path& folder) : services(std::make_unique<Services>(SdkState(folder))) {}

Sdk::~Sdk() = default;

std::string Sdk::Call(const std::string& message)
{
    const SdkCall call(Json::TryParse(message).value_or(Json()));
    // The key joins class and method with a dot, so Fail must be given the same form, such as
    // "Auth.login".
    const auto failures = services->failures.find(call.Text("class") + "." + call.Method());
    // A used-up queue stays in the map, so finding the name does not yet mean that an error is
    // waiting.
    if (failures != services->failures.end() && !failures->second.empty()) {
        call.Fail(failures->second.front());
        failures->second.pop_front();
        return {};
    }
    const Json answer = Answer(services->state, call);
    return answer.IsNull() ? std::string() : answer.Dump();
}

void Sdk::Remember(const HubAccount& account)
{
    services->state.device.account = account;
    if (!services->state.Save())
        throw std::runtime_error("cannot keep the account on the device");
}

void Sdk::Fail(const std::string& call, int errorCode, int times)
{
    std::deque<int>& codes = services->failures[call];
    // New codes wait behind older ones: 5 queued twice and then 7 once answer the next three calls
    // with 5, 5, 7.
    codes.insert(codes.end(), static_cast<std::size_t>(times), errorCode);
}

} // namespace standin
