#pragma once

#include "engine/core/Action.h"
#include "engine/data/Json.h"

#include <functional>
#include <string>

// Between a command and the queue: knows the gateway's address, and turns the answer's text into JSON.
class NetworkController {
public:
    // `onComplete` says whether it could read the answer; one that it could not counts as a failed attempt.
    static void Send(std::string body, std::function<bool(const Json&)> onComplete, Action<const std::string&> onFail);
};
