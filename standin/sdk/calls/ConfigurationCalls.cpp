#include "standin/sdk/calls/Calls.h"

namespace standin {

// A setter carries its value under its own name, and a getter is answered under its own: "setAppId" and "getAppId",
// "setIsToast" and "isToast". The lines of "log" are dropped, since the bridge writes those that are wanted.
Json AnswerConfiguration(SdkState& state, const SdkCall& call)
{
    const std::string method = call.Method();
    Json value;
    if (method == "getConfiguration") {
        value = state.configuration;
    } else if (method.starts_with("set")) {
        value = call[method];
        state.configuration.Set(method.substr(3), value);
    } else if (method.starts_with("get")) {
        value = state.configuration[method.substr(3)];
    } else if (method.starts_with("is")) {
        value = state.configuration["Is" + method.substr(2)];
    }
    return value.IsNull() ? Json() : Json::Object({{method, value}});
}

} // namespace standin
