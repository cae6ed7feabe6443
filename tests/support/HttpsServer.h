#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A real HTTPS server on a free loopback port, whose answers the test decides. It lives as long as the test holds it;
// the game trusts it when `CaFile()` is its extra CA file.
class HttpsServer {
public:
    struct Request {
        std::string method;
        std::string path; // unescaped
        std::string body;
    };

    enum class Fault {
        None,
        Drop,   // the connection breaks half-way through the body
        Hold,   // the answer waits for `Release()`
        Damage, // one byte of the body is changed
    };

    struct Answer {
        std::string body;
        int status = 200;
        Fault fault = Fault::None;
    };

    HttpsServer();
    ~HttpsServer();

    std::string Url(const std::string& path = "") const;
    std::filesystem::path CaFile() const;

    // Answers `path`, which starts with a slash, with `answer` from now on.
    void Serve(const std::string& path, Answer answer);
    // Answers every other path, which otherwise gets 404. It runs on the server's threads, one call at a time.
    void Handle(std::function<Answer(const Request&)> handler);
    // The next requests, whatever they ask for, suffer these faults in turn.
    void Inject(const std::vector<Fault>& faults);
    // Lets the answers go that are being held.
    void Release();

    // Everything that has arrived, in order.
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};
