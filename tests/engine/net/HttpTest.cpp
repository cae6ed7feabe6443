/*
 * Sends requests from a running application to a local HTTPS server and checks bodies, errors,
 * trust and cancelling. Requests finish while the application runs its frames, so most tests pass
 * each one through Finish before reading it. Two tests need no fixture: one escapes a path
 * segment, the other checks how the certificate files of the test server are kept and renewed.
 */
#include "engine/net/EscapeUrl.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Files.h"
#include "standin/tls/Certificate.h"
#include "tests/support/HttpsServer.h"
#include "tests/support/TestApplication.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::HasSubstr;
using Fault = HttpsServer::Fault;

namespace {

struct Http : testing::Test {
    // Runs frames until the request is done. A timeout is reported as a failure, yet the request
    // is still returned, so the checks of the caller run too.
    HttpRequest Finish(HttpRequest request)
    {
        EXPECT_TRUE(game.RunUntil([&] { return request.IsDone(); }));
        return request;
    }

    // The server must be declared before the game, whose setup reads the path of the CA file from
    // it.
    HttpsServer server;
    TestApplication game{[this](Platform& platform) { platform.caFile = server.CaFile(); }};
};

TEST_F(Http, CarriesLargeBinaryBodiesBothWays)
{
    std::string body(300'000, '\0');
    // The zeros and the byte 0xff show that a body is neither cut at a null nor treated as text.
    // The space ends the hex escape, which would otherwise swallow the e.
    body += "\xff end";
    server.Handle(
        [](const HttpsServer::Request& request) { return HttpsServer::Answer{request.method + request.body}; });

    const HttpRequest put = Finish(HttpRequest::Put(server.Url("/echo"), body));
    EXPECT_EQ(put.Error(), "");
    // Compared inside EXPECT_TRUE so that a failure does not print 300,000 bytes.
    EXPECT_TRUE(put.Body() == "PUT" + body);
    EXPECT_EQ(put.Progress(), 1);
    EXPECT_EQ(Finish(HttpRequest::Post(server.Url("/echo"), "")).Body(), "POST");
    EXPECT_EQ(Finish(HttpRequest::Get(server.Url("/echo"))).Body(), "GET");
}

TEST_F(Http, ReportsErrorStatusesBrokenConnectionsAndOtherProtocols)
{
    server.Serve("/half", {.body = "0123456789", .fault = Fault::Drop});
    EXPECT_THAT(Finish(HttpRequest::Get(server.Url("/missing"))).Error(), HasSubstr("404"));
    // A connection that breaks halfway is an error, even though part of the body may have arrived.
    EXPECT_NE(Finish(HttpRequest::Get(server.Url("/half"))).Error(), "");
    EXPECT_NE(Finish(HttpRequest::Get("")).Error(), "");

    const HttpRequest file = Finish(HttpRequest::Get("file:///etc/passwd"));
    EXPECT_NE(file.Error(), "");
    EXPECT_EQ(file.Body(), "");
}

TEST_F(Http, SendsNothingToAServerThatItDoesNotTrust)
{
    // The game was given the CA file of the other server, so the connection must fail before the
    // body is sent.
    HttpsServer stranger;
    EXPECT_THAT(Finish(HttpRequest::Put(stranger.Url("/"), "secret")).Error(), HasSubstr("certificate"));
    EXPECT_TRUE(stranger.Requests().empty());
}

TEST_F(Http, WaitsOnlySoLongAndForgetsACancelledRequest)
{
    server.Serve("/slow", {.body = "late", .fault = Fault::Hold});
    {
        const HttpRequest request = HttpRequest::Get(server.Url("/slow"));
        // Waits until the server has the request, so that the cancelling below hits one that is
        // under way. The client must stay busy meanwhile.
        while (server.Requests().empty())
            ASSERT_FALSE(HttpClient::Instance().WaitUntilIdle(5ms));
        EXPECT_FALSE(request.IsDone());
    }
    // The handle went out of scope above, which cancels the request, so the client is idle without
    // any waiting.
    EXPECT_TRUE(HttpClient::Instance().WaitUntilIdle(0ms));
}

TEST(EscapeUrl, MakesOneSegmentOfAPath)
{
    // A space becomes a plus, so a real plus must be escaped as %2b. Hex digits are lower case,
    // and the Korean letter turns into its three UTF-8 bytes.
    EXPECT_EQ(EscapeUrl("a/b c+d_e-f.png?x=%\x7f~(가)"), "a%2fb+c%2bd_e-f.png%3fx%3d%25%7f~(%ea%b0%80)");
}

TEST(Certificate, IsPrivateKeptAndReplacedWhenDamaged)
{
    using std::filesystem::perms;
    const TempFolder folder;
    const standin::Certificate files = standin::EnsureCertificate(folder.Path() / "tls");
    EXPECT_EQ(std::filesystem::status(files.keyFile).permissions(), perms::owner_read | perms::owner_write);

    const auto first = Files::Read(files.certificateFile);
    EXPECT_EQ(Files::Read(standin::EnsureCertificate(folder.Path() / "tls").certificateFile), first);
    // A damaged key makes the pair useless, so the certificate is replaced together with it.
    Files::Write(files.keyFile, "damaged");
    EXPECT_NE(Files::Read(standin::EnsureCertificate(folder.Path() / "tls").certificateFile), first);
}

} // namespace
