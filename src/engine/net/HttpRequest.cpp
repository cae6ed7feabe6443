/*
 * A movable handle to one transfer: the factories pass the request to the application's
 * HttpClient, and the getters read what its Poll has since written into the transfer. A moved-from
 * request holds no transfer, so its getters must not be called.
 */
#include "engine/net/HttpRequest.h"

#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransfer.h"

#include <algorithm>

HttpRequest HttpRequest::Get(const std::string& url)
{
    return HttpClient::Instance().Start(HttpClient::Method::Get, url);
}

HttpRequest HttpRequest::Put(const std::string& url, std::string body)
{
    return HttpClient::Instance().Start(HttpClient::Method::Put, url, std::move(body));
}

HttpRequest HttpRequest::Post(const std::string& url, std::string body)
{
    return HttpClient::Instance().Start(HttpClient::Method::Post, url, std::move(body));
}

HttpRequest::HttpRequest(std::unique_ptr<HttpTransfer> transfer) : transfer(std::move(transfer)) {}
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
// Defaulted here because deleting the transfer needs its complete type.
HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() const
{
    return transfer->done;
}

const std::string& HttpRequest::Error() const
{
    return transfer->error;
}

const std::string& HttpRequest::Body() const
{
    return transfer->body;
}

float HttpRequest::Progress() const
{
    // Covers answers that never gave a length.
    if (transfer->done && transfer->error.empty())
        return 1;
    // libcurl reports -1 for an unknown length. With 250 of 1000 bytes the result is 0.25.
    curl_off_t length = 0;
    curl_easy_getinfo(transfer->handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length > 0 ? std::min(1.0F, static_cast<float>(transfer->body.size()) / static_cast<float>(length)) : 0;
}
