/*
 * Carries calls to the native plug-in and its answers back. A call is built by createParam, which
 * stores the listener under a number, and sent by callNative, which returns the immediate answer.
 * A later answer arrives through OnMessage, and callEngine passes it to the API class it names;
 * popHandler or popPromotionHandler then gives up the listener for its number. The methods are
 * static and share one BridgeState for each application, whose plug-in and object name are filled
 * in by OnCreate.
 */
#include "corv/CORVPluginBridge.h"

#include "corv/Auth.h"
#include "corv/IAP.h"
#include "corv/PlatformHelper.h"
#include "corv/Promotion.h"
#include "corv/Push.h"
#include "corv/SocialCorv.h"
#include "corv/SocialFacebook.h"
#include "corv/SocialGoogle.h"
#include "corv/messages/Read.h"
#include "engine/core/ApplicationState.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/DefineComponent.h"
#include "engine/scene/World.h"

#include <map>

namespace corv {
namespace {

constexpr const char* ObjectName = "CORVPluginBridge";
constexpr const char* EngineTag = "trundle";

using Handler = CORVPluginBridge::Handler;
using HandlerTable = std::map<int, Handler>;

struct BridgeState {
    // Weak, so that the bridge doesn't keep the plug-in alive beyond its owner.
    std::weak_ptr<NativePlugin> _androidClass;
    std::string targetObject;
    // One counter serves all the tables, so a number stands for a single call.
    int handlerId = 0;
    HandlerTable callbackHandler;
    HandlerTable openCallbackHandler;
    HandlerTable closeCallbackHandler;
    HandlerTable exitCallbackHandler;
    HandlerTable rewardCallbackHandler;
};
const PerApplication<BridgeState> state;

// The classes that are answered later.
constexpr std::pair<std::string_view, void (*)(const Json&)> Dispatchers[] = {
    {"Auth", Auth::executeEngine},
    {"IAP", IAP::executeEngine},
    {"PlatformHelper", PlatformHelper::executeEngine},
    {"Promotion", Promotion::executeEngine},
    {"Push", Push::executeEngine},
    {"SocialCorv", SocialCorv::executeEngine},
    {"SocialFacebook", SocialFacebook::executeEngine},
    {"SocialGoogle", SocialGoogle::executeEngine},
};

// Removes the entry as it hands it over, so a second answer with the same number finds an empty
// handler, as does an unknown number.
Handler Take(HandlerTable& table, int id)
{
    auto entry = table.extract(id);
    return entry ? std::move(entry.mapped()) : Handler();
}

// The views that the game can open.
bool OpensView(std::string_view method)
{
    return method == "showPromotion" || method == "showCustomContents" || method == "showReview" ||
           method == "showOfferwall" || method == "showExit";
}

// Makes a copy for the log with the access tokens taken out at any depth, in objects and in
// arrays. The answer itself stays whole for the listeners.
Json WithoutTokens(const Json& json)
{
    Json kept = json;
    if (json.IsObject()) {
        for (const auto& [key, member] : json.AsObject())
            kept.Set(key, WithoutTokens(member));
        // Has to follow the loop, which would otherwise put the member back.
        kept.Erase("accessToken");
    } else if (json.IsArray()) {
        kept = Json::Array();
        for (const Json& item : json.AsArray())
            kept.Append(WithoutTokens(item));
    }
    return kept;
}

} // namespace

DEFINE_COMPONENT(CORVPluginBridge)

void CORVPluginBridge::InitPlugin()
{
    // Makes repeated calls harmless: a second bridge would overwrite the shared state.
    if (!World::FindComponent<CORVPluginBridge>())
        Object::Create(ObjectName).Add<CORVPluginBridge>();
}

void CORVPluginBridge::OnCreate()
{
    GetObject().KeepAcrossScenes();
    // Until this has run, callNative finds no plug-in and returns an empty object.
    state->_androidClass = Platform::Instance().plugin;
    state->targetObject = GetObject().Name();
}

void CORVPluginBridge::OnMessage(std::string_view message, const std::string& argument)
{
    if (message == "callEngine")
        callEngine(argument);
}

Json CORVPluginBridge::createParam(std::string_view className, std::string_view methodName, Handler handler)
{
    Json message = Json::Object(
        {{"targetObject", state->targetObject}, {"class", className}, {"method", methodName}, {"platform", EngineTag}});
    // The listener is stored before the message leaves, so an answer that comes during the call
    // can already find it. Without a listener the message has no "handler" key.
    if (handler.has_value())
        message.Set("handler", className == "Promotion" ? pushPromotionHandler(methodName, std::move(handler))
                                                        : pushHandler(std::move(handler)));
    return message;
}

Json CORVPluginBridge::callNative(const Json& message)
{
    const auto plugin = state->_androidClass.lock();
    // A plug-in that is gone, a text that doesn't parse and an answer that is no object all end as
    // an empty object, so callers can read keys without a check.
    const auto answer = plugin ? Json::TryParse(plugin->Call(message.Dump())) : std::nullopt;
    return answer && answer->IsObject() ? *answer : Json::Object();
}

void CORVPluginBridge::callEngine(std::string_view text)
{
    const auto answer = Json::TryParse(text);
    if (!answer || !answer->IsObject()) {
        // The text stays out of the log, since there is no telling where a token is in it.
        Log::Warning("CORVPluginBridge.callEngine: dropped {} bytes that are no JSON object", text.size());
        return;
    }
    Log::Info("CORVPluginBridge.callEngine: {}", WithoutTokens(*answer).Dump());

    const auto className = Read<std::string>(*answer, "class");
    // An answer for a class outside the table is logged and then dropped.
    for (const auto& [name, executeEngine] : Dispatchers)
        if (name == className)
            executeEngine(*answer);
}

int CORVPluginBridge::pushHandler(Handler handler)
{
    const int id = state->handlerId++;
    state->callbackHandler[id] = std::move(handler);
    return id;
}

Handler CORVPluginBridge::popHandler(int id)
{
    return Take(state->callbackHandler, id);
}

int CORVPluginBridge::pushPromotionHandler(std::string_view methodName, Handler handler)
{
    if (!OpensView(methodName))
        return pushHandler(std::move(handler));

    // The copies share one number. If showOfferwall gets 7, the open, close and reward tables each
    // hold an entry 7; an OPEN answer takes the first and leaves the other two for their own
    // events.
    const int id = state->handlerId++;
    state->openCallbackHandler[id] = handler;
    state->closeCallbackHandler[id] = handler;
    if (methodName == "showOfferwall")
        state->rewardCallbackHandler[id] = handler;
    if (methodName == "showExit")
        state->exitCallbackHandler[id] = handler;
    return id;
}

Handler CORVPluginBridge::popPromotionHandler(const Json& answer)
{
    // Numbers start at 0, so -1 matches no entry and an answer without a number yields an empty
    // handler.
    const int id = Read(answer, "handler", -1);
    if (!IsPromotionView(Read<std::string>(answer, "method")))
        return popHandler(id);

    // An unknown event takes nothing from the tables, so the listener remains for the events still
    // to come.
    const auto event = ReadAnyCase<PromotionEventType>(answer, "promotionEventType");
    if (!event)
        return {};
    switch (*event) {
    case PromotionEventType::OPEN: return Take(state->openCallbackHandler, id);
    case PromotionEventType::CLOSE: return Take(state->closeCallbackHandler, id);
    case PromotionEventType::EXIT: return Take(state->exitCallbackHandler, id);
    case PromotionEventType::REWARD: return Take(state->rewardCallbackHandler, id);
    }
    return {};
}

bool CORVPluginBridge::IsPromotionView(std::string_view methodName)
{
    return OpensView(methodName) || methodName == "showMoreGames";
}

} // namespace corv
