#pragma once

#include "engine/scene/Component.h"

#include <deque>
#include <functional>
#include <string>

class HttpController;

// The game's one request queue: first in, first out, one exchange in flight, under the loading popup, and up to three
// resends of an exchange that fails. Its object survives scene changes, and so do the commands that wait in it.
class NetTaskManager : public Component {
    COMPONENT(NetTaskManager, Component)
public:
    // The one that the title scene brought, or else a new one.
    static NetTaskManager& Instance();

    // Opens or closes the one loading popup. Screens cover their own waits with it too.
    static void ShowLoadingIndicator(bool show);
    void ShowLoading() { ShowLoadingIndicator(true); }
    void HideLoading() { ShowLoadingIndicator(false); }

    // `onComplete` gets the opened answer and says whether it could read it; if not, the attempt has failed. `onFail`
    // gets the reason why the last attempt failed.
    void Send(std::string url, std::string body, std::function<bool(const std::string&)> onComplete,
              Action<const std::string&> onFail);
    bool IsIdle() const { return NetTaskQueue.empty(); }

    void OnCreate() override;

private:
    struct NetworkPacket {
        Ref<HttpController> http;
        std::function<bool(const std::string&)> OnSuccess;
        Action<const std::string&> OnFail;
    };

    void SendTask();
    void OnComplete(const std::string& answer);
    void OnException(const std::string& failure);
    void FinishHead();

    // The head stays while its callback runs, so a command sent from there waits its turn.
    std::deque<NetworkPacket> NetTaskQueue;
    int count = 0; // how often the head has been resent
};
