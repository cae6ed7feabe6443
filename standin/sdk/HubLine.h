#pragma once

#include "engine/data/Json.h"
#include "engine/scene/Component.h"

namespace standin {

// Waits for the hub's answers on the plug-in's behalf, which has no frame of its own. Its object is made at first use
// and survives scene changes.
class HubLine : public Component {
    COMPONENT(HubLine, Component)

public:
    using OnAnswer = Action<const std::optional<Json>&>;

    // The answer is nothing when the request fails, takes too long, or is not answered with JSON.
    static void Post(std::string url, const Json& request, OnAnswer onAnswer);

private:
    Routine Exchange(std::string url, std::string body, OnAnswer onAnswer);
};

} // namespace standin
