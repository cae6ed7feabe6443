#include "standin/server/net/HttpsListener.h"

#include "standin/tls/Certificate.h"

#include <arpa/inet.h>
#include <httplib.h>

#include <mutex>
#include <set>
#include <system_error>

namespace standin {
namespace {

constexpr std::size_t Workers = 8;
constexpr std::size_t LongestBody = 65'536;
constexpr std::size_t RequestsOnAConnection = 100'000;

int LocalPort(int socket)
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    const bool known = getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    return known && address.sin_family == AF_INET ? ntohs(address.sin_port) : 0;
}

int ListenOnLoopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));

    const int on = 1;
    const int listening = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Accepted sockets inherit TCP_NODELAY, without which every answer waits 40 ms for an acknowledgement.
    if (listening >= 0 && setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0 &&
        setsockopt(listening, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0 &&
        bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        listen(listening, SOMAXCONN) == 0)
        return listening;

    const int error = errno;
    close(listening);
    throw std::system_error(error, std::generic_category(), "cannot listen on port " + std::to_string(port));
}

// The library would start TLS before it binds; this one takes a socket that listens already.
class AdoptingServer : public httplib::SSLServer {
public:
    using SSLServer::SSLServer;

    void Adopt(int socket) { svr_sock_ = socket; }
    void GiveBack() { svr_sock_ = INVALID_SOCKET; }
};

void Send(const WebReply& reply, httplib::Response& response)
{
    response.status = reply.status;
    // A connection that closed without a byte would be taken for a stale one, and the request silently repeated.
    if (reply.breakOff)
        response.set_content_provider(reply.body.size() + 1, reply.contentType,
                                      [](auto, auto, auto&) { return false; });
    else
        response.set_content(reply.body, reply.contentType);
}

} // namespace

struct HttpsListener::State {
    int socket = -1;
    int port = 0;

    std::mutex mutex;
    std::unique_ptr<AdoptingServer> server;
    std::set<int> connections; // the library would wait out an idle one, and offers no list of them
    bool stopped = false;

    static void OnTlsEvent(const SSL* connection, int event, int)
    {
        if (event != SSL_CB_HANDSHAKE_START)
            return;
        State& state = *static_cast<State*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(connection)));
        const std::lock_guard lock(state.mutex);
        state.connections.insert(SSL_get_fd(connection));
        if (state.stopped)
            state.CutConnections();
    }

    void CutConnections()
    {
        // The number of a connection that has ended may be something else's by now.
        for (const int connection : connections) {
            if (LocalPort(connection) == port)
                shutdown(connection, SHUT_RDWR);
        }
    }
};

HttpsListener::HttpsListener(int port) : state(std::make_unique<State>())
{
    state->socket = ListenOnLoopback(port);
    state->port = LocalPort(state->socket);
}

HttpsListener::~HttpsListener()
{
    close(state->socket);
}

int HttpsListener::Port() const
{
    return state->port;
}

void HttpsListener::Prepare(const Certificate& certificate, const Handler& handler)
{
    auto server = std::make_unique<AdoptingServer>(certificate.certificateFile.c_str(), certificate.keyFile.c_str());
    if (!server->is_valid())
        throw std::runtime_error("cannot use the certificate " + certificate.certificateFile.string());
    SSL_CTX_set_app_data(server->ssl_context(), state.get());
    SSL_CTX_set_info_callback(server->ssl_context(), State::OnTlsEvent);
    server->new_task_queue = [] { return new httplib::ThreadPool(Workers); };
    server->set_keep_alive_max_count(RequestsOnAConnection);
    server->set_payload_max_length(LongestBody);

    server->Get(".*", [handler](const httplib::Request& request, httplib::Response& response) {
        Send(handler({.hasBody = false, .path = request.path, .body = {}}), response);
    });
    const auto withBody = [handler](const httplib::Request& request, httplib::Response& response,
                                    const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&](const char* data, std::size_t size) {
            return body.append(data, size).size() <= LongestBody;
        };
        // Left to itself, the library waits for the body of a request that has none.
        const bool announced = request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
        if (request.is_multipart_form_data() || (announced && !read(append)))
            response.status = 400;
        else
            Send(handler({.hasBody = true, .path = request.path, .body = std::move(body)}), response);
    };
    server->Put(".*", withBody);
    server->Post(".*", withBody);

    const std::lock_guard lock(state->mutex);
    if (!state->stopped)
        server->Adopt(state->socket);
    state->server = std::move(server);
}

void HttpsListener::Serve()
{
    // The library closes the socket if accepting fails.
    if (!state->server->listen_after_bind()) {
        const std::lock_guard lock(state->mutex);
        state->socket = -1;
    }
}

void HttpsListener::Stop()
{
    const std::lock_guard lock(state->mutex);
    state->stopped = true;
    if (state->server)
        state->server->GiveBack();
    shutdown(state->socket, SHUT_RDWR);
    state->CutConnections();
}

} // namespace standin
