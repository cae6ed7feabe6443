/*
 * Runs HTTP requests through one libcurl multi handle without blocking the caller. Start
 * configures a transfer and sets it going at once; each Poll then moves the transfers forward and
 * marks the finished ones done. The transfer is owned by the returned HttpRequest, while libcurl
 * holds raw pointers into it for the body, the error text and the way back from a message.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/ApplicationState.h"
#include "engine/net/HttpTransfer.h"
#include "engine/platform/Platform.h"

#include <cstdlib>

namespace {

constexpr long ConnectSeconds = 20;
constexpr long StallSeconds = 60;
constexpr long MaxRedirects = 5;
constexpr long BufferBytes = 512L * 1024; // a download must not be throttled by being read once a frame

// libcurl takes a returned count other than the one it delivered as a failed write and aborts the
// transfer.
std::size_t AppendBody(char* data, std::size_t, std::size_t size, void* body)
{
    static_cast<std::string*>(body)->append(data, size);
    return size;
}

// No proxy can reach this machine's loopback, whatever the environment says.
std::string HostsWithoutProxy()
{
    // The lower-case variable wins when both are set.
    const char* const listed = std::getenv("no_proxy") ? std::getenv("no_proxy") : std::getenv("NO_PROXY");
    const std::string hosts = listed ? listed : "";
    return hosts == "*" ? hosts : "127.0.0.1,localhost," + hosts;
}

// The status counts only when the transfer itself succeeded: 204 / 100 is 2 and leaves the error
// empty, while 404 gives "HTTP status 404".
void Finish(HttpTransfer& transfer, CURLcode result)
{
    long status = 0;
    curl_easy_getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &status);
    if (result != CURLE_OK)
        transfer.error = transfer.errorDetail[0] ? transfer.errorDetail : curl_easy_strerror(result);
    else if (status / 100 != 2)
        transfer.error = "HTTP status " + std::to_string(status);
    transfer.done = true;
}

} // namespace

HttpClient& HttpClient::Instance()
{
    return ApplicationState::Get<HttpClient>();
}

HttpRequest HttpClient::Start(Method method, const std::string& url, std::string body)
{
    // Created on first use and kept for later requests, so that they can reuse open connections.
    if (!connections)
        connections = std::make_shared<HttpConnections>();
    auto transfer = std::make_unique<HttpTransfer>(connections);
    // curl_easy_setopt is variadic and converts nothing, so numbers must already be long, or
    // curl_off_t for the _LARGE options.
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(transfer->handle, option, value); };

    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    // This replaces only the bundle file: the system's certificates are still found in its certificate folder.
    if (const auto& caFile = Platform::Instance().caFile; !caFile.empty())
        set(CURLOPT_CAINFO, caFile.c_str());
    set(CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, StallSeconds);
    set(CURLOPT_BUFFERSIZE, BufferBytes);
    set(CURLOPT_PRIVATE, transfer.get());
    set(CURLOPT_ERRORBUFFER, transfer->errorDetail);
    set(CURLOPT_WRITEFUNCTION, &AppendBody);
    set(CURLOPT_WRITEDATA, &transfer->body);

    if (method == Method::Get) {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MaxRedirects);
        set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    } else {
        // libcurl does not copy POSTFIELDS, so the body moves into the transfer, which lives as
        // long as the handle. The explicit size lets it contain zero bytes.
        transfer->upload = std::move(body);
        set(CURLOPT_CUSTOMREQUEST, method == Method::Put ? "PUT" : "POST");
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->upload.size()));
        set(CURLOPT_POSTFIELDS, transfer->upload.data());
        set(CURLOPT_HTTPHEADER, connections->rawBodyHeaders);
    }

    curl_multi_add_handle(connections->multi, transfer->handle);
    // Starts the request now instead of at the next Poll.
    curl_multi_perform(connections->multi, &connections->running);
    return HttpRequest(std::move(transfer));
}

void HttpClient::Poll()
{
    if (!connections)
        return;
    curl_multi_perform(connections->multi, &connections->running);
    int messagesLeft = 0;
    while (const CURLMsg* const message = curl_multi_info_read(connections->multi, &messagesLeft)) {
        HttpTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        Finish(*transfer, message->data.result);
    }
}

bool HttpClient::WaitUntilIdle(std::chrono::milliseconds limit)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + limit;
    // Poll comes first, so even a limit of zero takes in what has already arrived.
    for (Poll(); connections && connections->running > 0; Poll()) {
        // Rounded up, so that 0.4 ms left waits 1 ms instead of counting as expired.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        curl_multi_poll(connections->multi, nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
    return true;
}
