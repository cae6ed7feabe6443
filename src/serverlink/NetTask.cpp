/*
 * Puts commands on the queue and sorts what comes back. An answer is read first, and then goes to
 * the failure callback if the server refused it, to an alert if needed data is missing, or to the
 * success callback. The lambdas given to the queue share ownership of the command, which lets the
 * connection alert send it again.
 */
#include "serverlink/NetTask.h"

#include "engine/core/Log.h"
#include "serverlink/alerts/NetworkAlertPopUp.h"
#include "serverlink/alerts/SessionExpireView.h"
#include "serverlink/queue/NetworkController.h"

namespace {

// The first thing that `returnData` must hold and does not.
std::optional<std::string_view> FindMissing(const Json& returnData, const Json& emptyReturnData,
                                            std::span<const NeededList> neededLists)
{
    if (!returnData.IsObject())
        return "returnData";
    // The keys come from a default-built answer: where that has a record, the real one must have
    // an object too. Plain values are not checked here.
    for (const auto& [key, empty] : emptyReturnData.AsObject())
        if (empty.IsObject() && !returnData[key].IsObject())
            return key;
    // With a least count of 1 an empty array counts as missing; with 0 it passes, but the array
    // itself must be there.
    for (const auto& [key, leastEntries] : neededLists)
        if (!returnData[key].IsArray() || returnData[key].AsArray().size() < leastEntries)
            return key;
    return std::nullopt;
}

} // namespace

void ShowNetworkAlert(const ResponseResult& result)
{
    NetworkAlertPopUp::Create(NetworkAlertPopUp::Path, result.msg, result.code);
}

void NetTaskBase::Send(const std::shared_ptr<const Command>& command)
{
    NetworkController::Send(
        command->body, [command](const Json& answer) { return OnResponse(*command, answer); },
        [command](const std::string&) { OnException(command); });
}

bool NetTaskBase::OnResponse(const Command& command, const Json& answer)
{
    ResponsePacket envelope;
    // Filled inside the `try` but called outside it, so a `JsonError` thrown by a success callback
    // is not taken for an unreadable answer.
    Action<> deliver;
    try {
        FromJson(answer, envelope);
        if (envelope.result.code == NetErrorCode::SUCCESS)
            deliver = command.read(answer);
    } catch (const JsonError& error) {
        Log::Warning("the answer to {} does not read: {}", command.apiName, error.what());
        return false;
    }

    // A refusal counts as well, since it shows that the server was heard from.
    SessionExpireView::ResetTime();
    if (envelope.result.code != NetErrorCode::SUCCESS) {
        Log::Info("{} was refused with {}", command.apiName, static_cast<int>(envelope.result.code));
        command.OnFail(envelope.result);
    } else if (const auto missing = FindMissing(answer["returnData"], command.emptyReturnData, command.neededLists)) {
        Log::Error("the answer to {} lacks {}", command.apiName, *missing);
        ShowNetworkAlert({.code = NetErrorCode::INVALID_DATA});
    } else {
        deliver();
    }
    return true;
}

void NetTaskBase::OnException(const std::shared_ptr<const Command>& command)
{
    if (auto* alert = NetworkAlertPopUp::CreateByKeys("ERROR_NETWORK_CONNECT_DES", "ERROR_NETWORK_CONNECT_HEADER"))
        alert->SetOnButton([command] { Send(command); });
}
