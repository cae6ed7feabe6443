/*
 * Reads a bridge call's fields and builds its answer: Reply adds the result to the given fields
 * and posts the whole to the object that the call names.
 */
#include "standin/sdk/SdkCall.h"

#include "engine/Application.h"
#include "engine/data/JsonFields.h"

namespace standin {

std::string SdkCall::Text(std::string_view key) const
{
    return message[key].IsString() ? message[key].AsString() : std::string();
}

void SdkCall::Reply(int errorCode, Json::Members fields) const
{
    // Without a handler, even a failure goes unreported.
    if (!HasListener())
        return;
    corv::ResultAPI result{.errorCode = errorCode};
    if (!result.isSuccess())
        result.errorMessage = Method() + " failed";

    Json answer(std::move(fields));
    // The call's own values go back unchanged, which ties the answer to its call.
    for (const char* key : {"class", "method", "handler"})
        answer.Set(key, message[key]);
    answer.Set("resultAPI", ToJson(result));
    Application::Instance().PostMessage(Text("targetObject"), "callEngine", answer.Dump());
}

// The closing event still carries the error code in its result.
void SdkCall::Fail(int errorCode) const
{
    // A view's listener hears only answers that name an event.
    if (Text("class") == "Promotion")
        Reply(errorCode, {{"promotionEventType", "CLOSE"}});
    else
        Reply(errorCode);
}

void SdkCall::ReportView(std::string_view event) const
{
    Succeed({{"promotionEventType", event}});
}

} // namespace standin
