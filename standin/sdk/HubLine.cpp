/*
 * Posts JSON and checks once a frame, on a persistent component, until the request is done or 15
 * seconds of real time have passed; the callback then runs once.
 */
#include "standin/sdk/HubLine.h"

#include "engine/core/Time.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/DefineComponent.h"
#include "foundation/bases/PersistentInstance.h"

namespace standin {
namespace {

constexpr double TimeoutSeconds = 15;

} // namespace

DEFINE_COMPONENT(HubLine)

void HubLine::Post(std::string url, const Json& request, OnAnswer onAnswer)
{
    HubLine& line = PersistentInstance<HubLine>();
    line.StartRoutine(line.Exchange(std::move(url), request.Dump(), std::move(onAnswer)));
}

// The arguments are taken by value because the routine goes on after Post has returned.
Routine HubLine::Exchange(std::string url, std::string body, OnAnswer onAnswer)
{
    const HttpRequest request = HttpRequest::Post(url, std::move(body));
    const double deadline = Time::Real() + TimeoutSeconds;
    while (!request.IsDone() && Time::Real() < deadline)
        co_await NextFrame();
    onAnswer(request.IsDone() && request.Error().empty() ? Json::TryParse(request.Body()) : std::nullopt);
}

} // namespace standin
