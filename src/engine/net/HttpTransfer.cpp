#include "engine/net/HttpTransfer.h"

#include <new>

HttpConnections::HttpConnections()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    if (!multi)
        throw std::bad_alloc();
    // Empty values take away two headers that libcurl would add: the body is no form, and waiting for the server's
    // leave to send it would cost a round trip.
    rawBodyHeaders = curl_slist_append(curl_slist_append(nullptr, "Content-Type:"), "Expect:");
}

HttpConnections::~HttpConnections()
{
    curl_multi_cleanup(multi);
    curl_slist_free_all(rawBodyHeaders);
    curl_global_cleanup();
}

HttpTransfer::HttpTransfer(std::shared_ptr<HttpConnections> connections)
    : connections(std::move(connections)), handle(curl_easy_init())
{
    if (!handle)
        throw std::bad_alloc();
}

HttpTransfer::~HttpTransfer()
{
    curl_multi_remove_handle(connections->multi, handle);
    curl_easy_cleanup(handle);
}
