#pragma once

#include "engine/core/Action.h"
#include "engine/core/Time.h"
#include "serverlink/packets/Packet.h"

#include <functional>
#include <memory>
#include <span>

// Sends one command to the game server and hands its answer to a success or a failure callback. The queue owns the
// command from then on, so the task itself may be a temporary. An exchange that keeps failing reaches neither callback:
// the connection alert offers to send it again.

// What most refusals lead to: the alert for the result's code, whose button returns to the title.
void ShowNetworkAlert(const ResponseResult& result);

// The part of a task that is the same for every command.
class NetTaskBase {
protected:
    struct Command {
        std::string apiName;
        std::string body;
        Json emptyReturnData; // shows which records a successful answer must hold
        std::span<const NeededList> neededLists;
        // Reads a successful answer and returns the call that delivers it. Throws JsonError.
        std::function<Action<>(const Json& answer)> read;
        Action<const ResponseResult&> OnFail;
    };

    static void Send(const std::shared_ptr<const Command>& command);

private:
    // False if the answer does not read as this command's.
    static bool OnResponse(const Command& command, const Json& answer);
    static void OnException(const std::shared_ptr<const Command>& command);
};

template <class Req, class Res>
class NetTask : NetTaskBase {
public:
    void Request(Req data, Action<const Res&> onSuccess, Action<const ResponseResult&> onFail = ShowNetworkAlert)
    {
        using Data = decltype(Res::returnData);
        data.Stamp();
        Command command{data.apiName, data.ToString(), ToJson(Data{}), {}, {}, std::move(onFail)};
        if constexpr (requires { Data::NeededLists; })
            command.neededLists = Data::NeededLists;
        command.read = [onSuccess = std::move(onSuccess)](const Json& answer) -> Action<> {
            auto response = FromJson<Res>(answer);
            if constexpr (requires { &Data::MarkRead; })
                response.returnData.MarkRead(static_cast<int>(Time::Real()));
            return [onSuccess, response = std::move(response)] { onSuccess(response); };
        };
        Send(std::make_shared<const Command>(std::move(command)));
    }
};

// Sends a controller's command. The command keeps a copy of the controller, with the callbacks that it holds at this
// moment, until it is answered: so the answer reaches the managers even if the controller was a temporary or its screen
// has closed. Without `onFail` a refusal shows the network alert.
template <class Controller, class Req, class Res>
void SendCommand(const Controller& controller, const Req& request, void (Controller::*onSuccess)(const Res&),
                 void (Controller::*onFail)(const ResponseResult&) = nullptr)
{
    const auto kept = std::make_shared<Controller>(controller);
    NetTask<Req, Res>().Request(
        request, [kept, onSuccess](const Res& response) { (*kept.*onSuccess)(response); },
        [kept, onFail](const ResponseResult& result) { onFail ? (*kept.*onFail)(result) : ShowNetworkAlert(result); });
}
