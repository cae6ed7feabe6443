#pragma once

// Carries an application's HTTP requests forward without ever blocking a frame, and keeps connections open between
// them. It speaks http and https only and always checks certificates, against the system's and those of the
// platform's `caFile`. Nothing is set up before the first request.

#include "engine/net/HttpRequest.h"

#include <chrono>
#include <memory>
#include <string>

struct HttpConnections;

class HttpClient {
public:
    enum class Method { Get, Put, Post };

    static HttpClient& Instance();

    HttpRequest Start(Method method, const std::string& url, std::string body = {});

    // Once a frame: takes in what has arrived. A request becomes done only here or in `WaitUntilIdle`.
    void Poll();
    // Between frames: blocks until no request is in flight, or for `limit` at most, and says whether none is. With it
    // a run on a stepped clock does not depend on how fast the network is.
    bool WaitUntilIdle(std::chrono::milliseconds limit);

private:
    std::shared_ptr<HttpConnections> connections; // shared with the requests, which may outlive the client
};
