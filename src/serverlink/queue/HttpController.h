#pragma once

#include "engine/scene/Component.h"

#include <string>

// One exchange with the game server: seals the body, puts it, watches it once a frame and opens the answer. The queue
// makes one for each of its entries, and may have it send several times.
class HttpController : public Component {
    COMPONENT(HttpController, Component)
public:
    // `onComplete` gets the opened answer and `onException` the reason for a failure. `seconds` is the time-out, in
    // game time.
    void SetData(std::string url, std::string postData, Action<const std::string&> onComplete,
                 Action<const std::string&> onException, float seconds);
    // Marks the body as one that the server may have seen before.
    void IsReTry();
    void Send();

private:
    Routine Exchange();
    void Open(const std::string& sealedAnswer);

    Action<const std::string&> OnComplete;
    Action<const std::string&> OnException;
    float timeout = 0;
    std::string Url;
    std::string PostData; // before sealing
};
