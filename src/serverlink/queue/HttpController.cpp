#include "serverlink/queue/HttpController.h"

#include "engine/core/Time.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/DefineComponent.h"
#include "foundation/json/WireJson.h"
#include "foundation/seal/NetCrypt.h"

namespace {

// Game time stands still in a paused game, which must not wait for ever either.
constexpr double RealTimeout = 30;

} // namespace

DEFINE_COMPONENT(HttpController)

void HttpController::SetData(std::string url, std::string postData, Action<const std::string&> onComplete,
                             Action<const std::string&> onException, float seconds)
{
    Url = std::move(url);
    PostData = std::move(postData);
    OnComplete = std::move(onComplete);
    OnException = std::move(onException);
    timeout = seconds;
}

void HttpController::IsReTry()
{
    Json request = Json::Parse(PostData);
    request.Set("isRetry", 1);
    PostData = WireJson(request);
}

void HttpController::Send()
{
    StartRoutine(Exchange());
}

Routine HttpController::Exchange()
{
    const HttpRequest request = HttpRequest::Put(Url, NetCrypt::EncryptAesWithSha1(PostData));
    const double realDeadline = Time::Real() + RealTimeout;
    float elapsed = 0;
    while (!request.IsDone()) {
        elapsed += Time::Delta();
        if (elapsed > timeout || Time::Real() > realDeadline) {
            OnException("time out!!!!");
            co_return;
        }
        co_await NextFrame();
    }
    if (request.Error().empty())
        Open(request.Body());
    else
        OnException(request.Error());
}

void HttpController::Open(const std::string& sealedAnswer)
{
    std::string answer;
    try {
        answer = NetCrypt::DecryptAesWithSha1(sealedAnswer);
    } catch (const SealError& error) {
        return OnException(error.what());
    }
    if (answer.empty())
        OnException("the answer does not match its digest");
    else
        OnComplete(answer);
}
