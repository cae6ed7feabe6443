/*
 * Answers HTTPS requests on a loopback port as a test dictates, and can spoil the answers on
 * purpose. The server's threads enter through Respond, which records the request, lets Choose pick
 * answer and fault, and then carries the fault out. Test and server threads share the State under
 * one mutex, and a condition variable wakes answers that are being held.
 */
#include "tests/support/HttpsServer.h"

#include "standin/tls/Certificate.h"
#include "tests/support/TestApplication.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

struct HttpsServer::State {
    void Respond(const httplib::Request& request, httplib::Response& response);
    Answer Choose(const Request& request);

    TempFolder folder;
    // The order of these members matters: the certificate is written into the folder, and the
    // server loads it from there.
    standin::Certificate certificate = standin::EnsureCertificate(folder.Path());
    httplib::SSLServer server{certificate.certificateFile.c_str(), certificate.keyFile.c_str()};
    int port = 0;
    std::thread listener;

    std::mutex mutex; // guards everything below
    std::condition_variable changed;
    std::map<std::string, Answer> served;
    std::function<Answer(const Request&)> handler;
    std::deque<Fault> faults;
    std::vector<Request> requests;
    int releases = 0;
    bool stopping = false;
};

// Called with the mutex held, and so is the handler, which therefore must not call the methods of
// this server that lock it. A path given to Serve wins over the handler.
HttpsServer::Answer HttpsServer::State::Choose(const Request& request)
{
    const auto found = served.find(request.path);
    Answer answer{"", 404};
    if (found != served.end())
        answer = found->second;
    else if (handler)
        answer = handler(request);
    // Each request uses up one injected fault, which replaces the answer's own, even on a 404. An
    // injected None lets one request through unharmed: {None, Drop} breaks only the second.
    if (!faults.empty()) {
        answer.fault = faults.front();
        faults.pop_front();
    }
    return answer;
}

void HttpsServer::State::Respond(const httplib::Request& request, httplib::Response& response)
{
    constexpr const char* Type = "application/octet-stream";
    std::unique_lock lock(mutex);
    Answer answer = Choose(requests.emplace_back(Request{request.method, request.path, request.body}));

    response.status = answer.status;
    if (answer.fault == Fault::Drop) {
        // Promising more than is sent makes the client see a broken transfer. A body of 10 bytes
        // promises 12 and sends 5; the extra 2 make even an empty body fall short.
        const std::size_t promised = answer.body.size() + 2;
        response.set_content_provider(promised, Type, [body = answer.body](auto, auto, httplib::DataSink& sink) {
            sink.write(body.data(), body.size() / 2);
            return false;
        });
        return;
    }
    // Waiting gives up the mutex, so other requests and Release can go on. Comparing with the
    // count at the start means that a Release made earlier does not free this answer, while one
    // Release frees all that are waiting.
    if (answer.fault == Fault::Hold)
        changed.wait(lock, [this, before = releases] { return stopping || releases != before; });
    if (answer.fault == Fault::Damage && !answer.body.empty()) {
        char& byte = answer.body[answer.body.size() / 2];
        byte = byte == 'A' ? 'B' : 'A'; // still Base64 if it was, so that only a digest can tell
    }
    response.set_content(answer.body, Type);
}

HttpsServer::HttpsServer() : state(std::make_unique<State>())
{
    httplib::SSLServer& server = state->server;
    const auto respond = [this](const auto& request, auto& response) { state->Respond(request, response); };
    server.Get(".*", respond).Put(".*", respond).Post(".*", respond);
    server.set_tcp_nodelay(true);
    // An idle connection would hold up the end of the test, if the client outlived the server.
    server.set_keep_alive_max_count(1);
    state->port = server.bind_to_any_port("127.0.0.1");
    if (state->port < 0)
        throw std::runtime_error("the test server cannot listen");
    state->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) // a stop that came earlier would be lost
        std::this_thread::yield();
}

HttpsServer::~HttpsServer()
{
    {
        const std::lock_guard lock(state->mutex);
        state->stopping = true;
    }
    // Held answers must wake before the server is stopped and joined, or their threads would never
    // finish.
    state->changed.notify_all();
    state->server.stop();
    state->listener.join();
}

std::string HttpsServer::Url(const std::string& path) const
{
    return "https://127.0.0.1:" + std::to_string(state->port) + path;
}

std::filesystem::path HttpsServer::CaFile() const
{
    return state->certificate.certificateFile;
}

void HttpsServer::Serve(const std::string& path, Answer answer)
{
    const std::lock_guard lock(state->mutex);
    state->served[path] = std::move(answer);
}

void HttpsServer::Handle(std::function<Answer(const Request&)> handler)
{
    const std::lock_guard lock(state->mutex);
    state->handler = std::move(handler);
}

void HttpsServer::Inject(const std::vector<Fault>& faults)
{
    const std::lock_guard lock(state->mutex);
    state->faults.insert(state->faults.end(), faults.begin(), faults.end());
}

void HttpsServer::Release()
{
    const std::lock_guard lock(state->mutex);
    ++state->releases;
    state->changed.notify_all();
}

std::vector<HttpsServer::Request> HttpsServer::Requests() const
{
    const std::lock_guard lock(state->mutex);
    return state->requests;
}
