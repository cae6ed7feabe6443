#pragma once

#include <functional>
#include <memory>
#include <string>

namespace standin {

struct Certificate;

struct WebRequest {
    bool hasBody = false; // POST or PUT, as opposed to GET
    std::string path;     // unescaped
    std::string body;
};

struct WebReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    bool breakOff = false; // promise the body, then drop the connection
};

// An HTTPS port on the loopback address. Connections queue up from the moment it is made, and are answered once
// somebody lends it a thread.
class HttpsListener {
public:
    using Handler = std::function<WebReply(const WebRequest&)>;

    // Port 0 takes a free one. Throws std::system_error.
    explicit HttpsListener(int port);
    ~HttpsListener();

    int Port() const;

    // Throws std::runtime_error if the certificate is unusable. The handler runs on several threads at once.
    void Prepare(const Certificate& certificate, const Handler& handler);
    // Returns after Stop, when no handler is running any more.
    void Serve();
    // Cuts every connection and refuses new ones. Any thread may call it, at any time.
    void Stop();

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace standin
