/*
 * Runs one download as a routine: it polls the request once a frame, then checks and stores the
 * body, and ends by calling exactly one of the two callbacks.
 */
#include "foundation/updater/HttpWebFileDownloader.h"

#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/platform/Files.h"
#include "engine/scene/DefineComponent.h"

namespace {

// Answers what went wrong, or the empty text.
std::string Store(const HttpRequest& request, const Files::Path& path, const HttpWebFileDownloader::BodyCheck& check)
{
    if (!request.Error().empty())
        return request.Error();
    // A refused body, a folder that cannot be made and a failed write all end as a text here, so
    // the routine has a single kind of failure to handle.
    try {
        check(request.Body());
        Files::MakeFolder(path.parent_path());
        Files::Write(path, request.Body());
        return {};
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

} // namespace

DEFINE_COMPONENT(HttpWebFileDownloader)

Routine HttpWebFileDownloader::DownloadFile(std::string uri, std::filesystem::path path, BodyCheck check,
                                            Action<> completeCallback, FailureAction exceptionCallback,
                                            std::int64_t length)
{
    progress = 0;
    expectedLength = length;
    const HttpRequest request = HttpRequest::Get(uri);
    // The wait comes first, so at least one frame passes before a callback, and progress is read
    // once more after the request's last step.
    do {
        co_await NextFrame();
        progress = request.Progress();
    } while (!request.IsDone());

    const std::string failure = Store(request, path, check);
    if (failure.empty()) {
        completeCallback();
    } else {
        Log::Warning("cannot download {}: {}", uri, failure);
        exceptionCallback(failure);
    }
}
