/*
 * Every transfer shares ownership of the connections, so the multi handle is still there when the
 * transfer's destructor removes its own handle from it.
 */
#pragma once

// The libcurl handles behind HttpClient and HttpRequest. Only those two include this file.

#include <curl/curl.h>

#include <memory>
#include <string>

struct HttpConnections {
    HttpConnections();
    HttpConnections(const HttpConnections&) = delete;
    HttpConnections& operator=(const HttpConnections&) = delete;
    ~HttpConnections();

    CURLM* multi = nullptr;
    curl_slist* rawBodyHeaders = nullptr;
    int running = 0;
};

struct HttpTransfer {
    explicit HttpTransfer(std::shared_ptr<HttpConnections> connections);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    std::shared_ptr<HttpConnections> connections;
    CURL* handle = nullptr;
    // Must not change while the request runs, since libcurl reads it in place.
    std::string upload;
    std::string body;
    std::string error;
    char errorDetail[CURL_ERROR_SIZE] = {};
    bool done = false;
};
