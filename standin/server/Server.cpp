/*
 * Runs the HTTPS server behind a small public class that forwards to Running. The constructor
 * binds the port and fills in the settings, then a background thread makes the certificate and the
 * Site, fulfils the `started` promise and serves. Requests pass through Answer one at a time under
 * the mutex, which AddPlayer and SetFaultHook take too. Answer also acts out the faults that
 * strike once the work is done.
 */
#include "standin/server/Server.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "standin/server/Site.h"
#include "standin/tls/Certificate.h"

#include <condition_variable>
#include <future>
#include <thread>

namespace standin {

class Server::Running {
public:
    Running(ServerOptions options, ClientSettings given, std::shared_ptr<const Clock> clock)
        : listener(options.port), settings(std::move(given))
    {
        options.dataFolder = std::filesystem::absolute(options.dataFolder);
        settings.hub = "https://127.0.0.1:" + std::to_string(listener.Port());
        settings.gateway = settings.hub + "/gateway.php";
        settings.imageHostLive = settings.imageHostSandbox = settings.hub + "/";
        settings.caFile = CertificateIn(options.dataFolder).certificateFile.string();
        thread = std::jthread([this, options, clock = std::move(clock)] { Run(options, clock); });
    }

    ~Running()
    {
        // Wakes the answers that a delay or hold fault keeps waiting, as they watch this token.
        // The thread member is joined after this body, and that needs Serve to return.
        stop.request_stop();
        listener.Stop();
    }

    const ClientSettings& Settings() const { return settings; }
    void WaitUntilReady() const { ready.get(); }

    HubAccount AddPlayer(const Json& description)
    {
        // Must come before the lock: `site` is null until Run has made it, and a failed start is
        // thrown from here.
        WaitUntilReady();
        const std::lock_guard lock(mutex);
        return site->AddPlayer(description);
    }

    void SetFaultHook(FaultHook hook)
    {
        const std::lock_guard lock(mutex);
        faultHook = std::move(hook);
    }

private:
    void Run(const ServerOptions& options, const std::shared_ptr<const Clock>& clock)
    {
        try {
            Files::MakeFolder(options.dataFolder);
            listener.Prepare(EnsureCertificate(options.dataFolder),
                             [this](const WebRequest& request) { return Answer(request); });
            // Set without the mutex: Serve has not begun, and AddPlayer waits for the promise that
            // is fulfilled below.
            site = std::make_unique<Site>(options, settings, clock);
        } catch (const std::exception& error) {
            Log::Error("the server cannot start: {}", error.what());
            listener.Stop();
            // The shared future throws this again for each caller of WaitUntilReady, so a failed
            // start is reported however often it is asked about.
            started.set_exception(std::current_exception());
            return;
        }
        started.set_value();
        listener.Serve();
    }

    WebReply Answer(const WebRequest& request)
    {
        std::unique_lock lock(mutex);
        const std::int64_t number = ++requests;
        // Wakes an answer on hold, which waits until `requests` exceeds its own number. If request
        // 5 is held, request 6 raises the count to 6, and 5 can go on once 6 has given up the
        // lock. A delayed answer wakes too, but its condition is constantly false, so it sleeps on
        // until its time is up.
        requestCame.notify_all();
        Fault fault;
        WebReply reply;
        try {
            // The hook's verdict is kept in `fault` as well as returned, because Site acts on the
            // faults that come before the work and the code below on those that come after it.
            reply = site->Answer(
                request, [&](const Exchange& exchange) { return fault = faultHook ? faultHook(exchange) : Fault{}; });
        } catch (const std::exception& error) {
            Log::Error("server: {}", error.what());
            return {.status = 500, .body = "the server failed"};
        }

        // Both waits let other requests in, and end with the server.
        if (fault.kind == Fault::LoseAnswer)
            reply.breakOff = true;
        else if (fault.kind == Fault::DamageAnswer && !reply.body.empty())
            reply.body.front() = reply.body.front() == 'A' ? 'B' : 'A';
        else if (fault.kind == Fault::DelayAnswer)
            requestCame.wait_for(lock, stop.get_token(), fault.delay, [] { return false; });
        else if (fault.kind == Fault::HoldAnswer)
            requestCame.wait(lock, stop.get_token(), [&] { return requests > number; });
        return reply;
    }

    HttpsListener listener;
    ClientSettings settings;
    std::promise<void> started;
    // Shared, so that several threads can wait and ask more than once; a plain future gives its
    // result a single time.
    std::shared_future<void> ready = started.get_future().share();
    std::stop_source stop;

    std::mutex mutex; // over these three
    std::unique_ptr<Site> site;
    FaultHook faultHook;
    std::int64_t requests = 0;
    std::condition_variable_any requestCame;

    std::jthread thread; // last, so that it is joined before the rest goes
};

Server::Server(ServerOptions options, ClientSettings settings, std::shared_ptr<const Clock> clock)
    : running(std::make_unique<Running>(std::move(options), std::move(settings), std::move(clock)))
{}

Server::~Server() = default;

const ClientSettings& Server::Settings() const
{
    return running->Settings();
}

void Server::WaitUntilReady() const
{
    running->WaitUntilReady();
}

HubAccount Server::AddPlayer(const Json& description)
{
    return running->AddPlayer(description);
}

void Server::SetFaultHook(FaultHook hook)
{
    running->SetFaultHook(std::move(hook));
}

Json PreparedPlayer(const std::string& name)
{
    const std::optional<std::string> text = Files::Read(Files::ResourceFolder() / "players" / (name + ".json"));
    if (!text)
        throw FileError("there is no prepared player " + name);
    return Json::Parse(*text);
}

} // namespace standin
