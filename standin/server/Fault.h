#pragma once

#include "serverlink/packets/NetErrorCode.h"

#include <chrono>
#include <functional>
#include <string>

// The mishaps that a test or the pilot can have the server act out, one request at a time.
namespace standin {

// A request as a fault hook sees it.
struct Exchange {
    std::string path;
    std::string command; // empty unless the request is a command to the gateway
    int seq = 0;
    bool isRetry = false;
};

struct Fault {
    enum Kind {
        None,
        LoseRequest,  // nothing is done, and the connection breaks
        LoseAnswer,   // the work is committed, and then the connection breaks
        DamageAnswer, // the work is committed, and the answer arrives with a byte changed
        DelayAnswer,  // the work is committed, and the answer waits for `delay` of real time
        HoldAnswer,   // the work is committed, and the answer waits until another request has come
        Refuse,       // nothing is done, and a command is answered with `code`; any other request with HTTP 503
    };

    Kind kind = None;
    std::chrono::milliseconds delay{};
    NetErrorCode code = NetErrorCode::UNEXPECTED;
};

using FaultHook = std::function<Fault(const Exchange&)>;

} // namespace standin
