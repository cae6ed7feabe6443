#pragma once

#include "engine/data/Json.h"
#include "engine/scene/Component.h"

#include <any>

namespace corv {

// The one channel to the platform SDK's native plug-in. It sends each call as a JSON message, keeps the caller's
// listener under a number until the SDK answers, and routes those later answers, which reach it as engine messages, to
// the API class that made the call. Its object survives scene changes.
class CORVPluginBridge : public Component {
    COMPONENT(CORVPluginBridge, Component)
public:
    // An Action of the type that the calling method declares; empty for none.
    using Handler = std::any;

    // Makes the bridge's object, unless there is one. Calls made earlier are not delivered.
    static void InitPlugin();

    // The keys that every call starts with. Keeps the listener, if there is one, and writes its number.
    static Json createParam(std::string_view className, std::string_view methodName, Handler handler);
    // The plug-in's immediate answer; an object without members if it gives none that reads.
    static Json callNative(const Json& message);
    static void callEngine(std::string_view text);

    static int pushHandler(Handler handler);
    static Handler popHandler(int id);
    // A promotion view's listener is kept once for each event that the view can report, and each is used up on its own.
    static int pushPromotionHandler(std::string_view methodName, Handler handler);
    static Handler popPromotionHandler(const Json& answer);
    static bool IsPromotionView(std::string_view methodName);

    void OnCreate() override;
    void OnMessage(std::string_view message, const std::string& argument) override;
};

} // namespace corv
