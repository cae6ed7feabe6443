/*
 * Exercises the server's request layer: sessions, command numbers, stored answers, injected
 * faults, file serving and startup. The fixture supplies the server, a clock moved by hand and a
 * data folder; a test usually signs in a WireClient, sends commands and compares result codes or
 * holdings before and after. Several tests turn on the client's seq, which has to be copied right
 * after the command it belongs to, because the next command moves it on, and is then handed to
 * Resend.
 */
#include "engine/net/HttpClient.h"
#include "engine/platform/Files.h"
#include "tests/standin/WireClient.h"

#include <gmock/gmock.h>

using standin::Fault;

namespace {

constexpr int Gold = 101;
constexpr int Crystal = 201;
constexpr double Day = 24 * 60 * 60;
// Buying this product lowers the crystals and raises the gold, so a command that was judged twice
// shows in either balance.
const std::string BuyGold = R"({"hcProductId":2001})";

using Gateway = ServerFixture;

TEST_F(Gateway, LoginChecksTheTokenAndEndsTheOldSession)
{
    const standin::HubAccount account = server.AddPlayer(Json::Object());
    const standin::HubAccount stranger = server.AddPlayer(Json::Object());
    WireClient first(server.Settings());
    EXPECT_EQ(first.Code("GetUserInfo"), 111);
    EXPECT_EQ(first.Login({.vid = account.vid, .accessToken = stranger.accessToken}), 601);
    // A token with quote marks in it has to be compared as plain data and fail like any other
    // wrong one.
    EXPECT_EQ(first.Login({.vid = account.vid, .accessToken = "' OR ''='"}), 601);
    ASSERT_EQ(first.Login(account), 200);

    // The copy keeps the session of first and changes nothing but userUid, so 111 shows that a
    // session answers for its own player alone.
    WireClient impostor = first;
    impostor.envelope.userUid = std::stoi(stranger.vid);
    EXPECT_EQ(impostor.Code("GetUserInfo"), 111);

    WireClient second(server.Settings());
    ASSERT_EQ(second.Login(account), 200);
    EXPECT_EQ(second.Code("GetUserInfo"), 200);
    EXPECT_EQ(first.Code("GetUserInfo"), 111);
    // GetCdnInfo needs no live session, so it still answers after the second login has ended this
    // one.
    EXPECT_EQ(first.Code("GetCdnInfo"), 200);
    EXPECT_EQ(first.Login(account), 200);
}

TEST_F(Gateway, ASessionEndsADayAfterItsLastCommand)
{
    WireClient client = NewPlayer();
    for (int day = 0; day < 2; ++day) {
        // Two waits of 86399 seconds come to 172798, well over a day since the login. The second
        // 200 therefore shows that each command starts the day anew; the last wait of 86401
        // seconds ends the session.
        clock->Advance(Day - 1);
        EXPECT_EQ(client.Code("RefreshPost"), 200);
    }
    clock->Advance(Day + 1);
    EXPECT_EQ(client.Code("RefreshPost"), 110);
}

TEST_F(Gateway, NoSecretIsStoredInTheClear)
{
    const standin::HubAccount account = server.AddPlayer(Json::Object());
    WireClient client(server.Settings());
    ASSERT_EQ(client.Login(account), 200);
    // Runs a command before the scan, so that the files hold more than the login left in them.
    client.State();
    for (const auto& file : std::filesystem::directory_iterator(data.Path() / "server")) {
        const std::string bytes = Files::Read(file).value();
        EXPECT_EQ(bytes.find(account.accessToken), std::string::npos) << file;
        EXPECT_EQ(bytes.find(client.envelope.sessionKey), std::string::npos) << file;
    }
}

TEST_F(Gateway, ARepeatedNumberGetsTheStoredAnswerAndChangesNothing)
{
    WireClient client = Player("midgame");
    const std::string pack = R"({"productId":1012})";
    // Judged afresh, a draw could give another prize and charge again. An equal answer together
    // with an unchanged GetUserInfo shows that it was replayed.
    const Json answer = client.Send("TryGamble", pack);
    const int number = client.seq;
    const Json state = client.Do("GetUserInfo");
    // The number alone decides that a command is a repeat; the client's isRetry flag makes no
    // difference.
    for (const int isRetry : {1, 0}) {
        client.envelope.isRetry = isRetry;
        EXPECT_EQ(client.Resend(number, "TryGamble", pack), answer);
    }
    EXPECT_EQ(client.Do("GetUserInfo"), state);
}

// Only the last answers are kept, so the store does not grow with every command of a session; a number older than
// those is refused rather than judged a second time.
TEST_F(Gateway, AnOldNumberWhoseAnswerIsGoneIsRefusedAndChangesNothing)
{
    WireClient client = Player("midgame");
    ASSERT_EQ(client.Code("BuyStoreItem", BuyGold), 200);
    const int oldest = client.seq;
    // Forty commands push the purchase's answer out of the store, while the GetUserInfo sent after
    // them is still in it. The exact number kept is left open.
    for (int command = 0; command < 40; ++command)
        client.Do("RefreshPost");
    const Json recentAnswer = client.Send("GetUserInfo");
    const int recent = client.seq;
    const int gold = client.Held(Gold);

    EXPECT_EQ(client.Resend(recent, "GetUserInfo"), recentAnswer);
    EXPECT_EQ(FromJson<int>(client.Resend(oldest, "BuyStoreItem", BuyGold)["result"]["code"]), 301);
    EXPECT_EQ(client.Held(Gold), gold);
}

TEST_F(Gateway, ANumberFarAheadShutsOutNoCommandAfterIt)
{
    WireClient client = Player("midgame");
    ASSERT_EQ(FromJson<int>(client.Resend(1'000'000'000, "RefreshPost")["result"]["code"]), 200);
    const int gold = client.Held(Gold);
    // A code of 200 could also come with a stored answer, so the gold has to rise as well.
    EXPECT_EQ(client.Code("BuyStoreItem", BuyGold), 200);
    EXPECT_GT(client.Held(Gold), gold);
}

TEST_F(Gateway, NumbersStartAfreshWithEachSession)
{
    const standin::HubAccount account = server.AddPlayer(standin::PreparedPlayer("midgame"));
    std::vector<int> crystals;
    // Each launch makes a fresh client that sends the same commands under the same numbers. If
    // stored answers outlived their session, the second purchase would be taken for a repeat and
    // the crystals would stay as they were.
    for (int launch = 0; launch < 2; ++launch) {
        WireClient client(server.Settings());
        client.Login(account);
        client.Do("BuyStoreItem", BuyGold);
        crystals.push_back(client.Held(Crystal));
    }
    EXPECT_LT(crystals[1], crystals[0]);
}

TEST_F(Gateway, AFaultStrikesBeforeOrAfterTheCommitAndTheResendPaysOnce)
{
    WireClient client = Player("midgame");
    const int bought = FromJson<int>(client.Do("BuyStoreItem", BuyGold)["addedAssetData"]["count"]);
    // The flag tells whether the purchase has taken effect by the time the fault strikes.
    for (const auto& [kind, commits] : {std::pair{Fault::LoseRequest, false},
                                        {Fault::Refuse, false},
                                        {Fault::LoseAnswer, true},
                                        {Fault::DamageAnswer, true}}) {
        SCOPED_TRACE(kind);
        const int gold = client.Held(Gold);
        // Strikes at purchases only, so that the Held calls in between still get their answers.
        server.SetFaultHook([kind = kind](const standin::Exchange& exchange) {
            return exchange.command == "BuyStoreItem" ? Fault{kind} : Fault{};
        });
        // Code gives 0 when no readable answer arrives; a refusal does arrive, as 500.
        EXPECT_EQ(client.Code("BuyStoreItem", BuyGold), kind == Fault::Refuse ? 500 : 0);
        const int number = client.seq;
        EXPECT_EQ(client.Held(Gold), gold + (commits ? bought : 0));

        server.SetFaultHook({});
        // Without a commit the resend is judged for the first time; after one it gets the stored
        // answer. Both ways the gold ends at one purchase more.
        client.Resend(number, "BuyStoreItem", BuyGold);
        EXPECT_EQ(client.Held(Gold), gold + bought);
    }
}

TEST_F(Gateway, ADelayedAnswerHoldsUpNeitherOthersNorTheShutdown)
{
    // An optional, so that the server can be shut down in the middle of the test.
    std::optional<standin::Server> second(std::in_place, standin::ServerOptions{data.Path() / "server"},
                                          ClientSettings::Load(), clock);
    std::atomic<bool> arrived = false;
    second->SetFaultHook([&](const standin::Exchange&) {
        // The exchange returns the old value, so just the first request to arrive is held back for
        // an hour.
        return arrived.exchange(true) ? Fault{} : Fault{Fault::DelayAnswer, std::chrono::hours(1)};
    });
    const std::string page = second->Settings().hub + "/check.php";
    const HttpRequest held = HttpRequest::Get(page);
    // The second request has to wait until the first has arrived, or it could be the one that is
    // delayed.
    while (!arrived)
        HttpClient::Instance().WaitUntilIdle(std::chrono::milliseconds(1));
    const HttpRequest other = HttpRequest::Get(page);
    while (!other.IsDone())
        HttpClient::Instance().WaitUntilIdle(std::chrono::milliseconds(1));
    EXPECT_EQ(other.Error(), "");
    EXPECT_FALSE(held.IsDone());
    // The held answer is still an hour away, so a shutdown that waited for it would hang here.
    second.reset();
    EXPECT_NE(Finished(HttpRequest::Get(page)).Error(), "");
}

TEST_F(Gateway, ABodyThatDoesNotOpenIsABadRequest)
{
    // Properly sealed, but with a key the server does not hold, so the body is well formed and
    // still does not open.
    const std::string otherKey = SealKey("another", "key").SealCommand(R"({"apiName":"GetCdnInfo"})");
    for (const std::string& body : {std::string(), std::string("not base64"), otherKey})
        EXPECT_THAT(Finished(HttpRequest::Put(server.Settings().gateway, body)).Error(), testing::HasSubstr("400"));
}

TEST_F(Gateway, ItServesWhatTheManifestListsAndNothingElse)
{
    const Json cdn = WireClient(server.Settings()).Do("GetCdnInfo");
    const std::string base = cdn["url"].AsString() + "/" + cdn["version"].AsString() + "/";
    const Json manifest = Json::Parse(Finished(HttpRequest::Get(base + "version")).Body());
    // With an empty list the loop below would pass without checking a file.
    ASSERT_FALSE(manifest["files"].AsArray().empty());
    for (const Json& file : manifest["files"].AsArray())
        EXPECT_EQ(std::ssize(Finished(HttpRequest::Get(base + file["name"].AsString())).Body()),
                  file["size"].AsInteger());

    // Escaped slashes keep each path a single name on its way to the server, where it has to be
    // found in the manifest or get 404.
    for (const char* path : {"..%2fconfig%2fsettings.json", "%2fetc%2fpasswd", "android", ""})
        EXPECT_THAT(Finished(HttpRequest::Get(base + path)).Error(), testing::HasSubstr("404")) << path;
}

TEST_F(Gateway, AWrongSaltStopsTheStartWithTheReason)
{
    ClientSettings settings = ClientSettings::Load();
    settings.salt = "other";
    const standin::Server broken({data.Path() / "broken"}, settings, clock);
    // The constructor returns even with the wrong salt; the failure is thrown to whoever waits for
    // the server.
    EXPECT_THAT([&] { broken.WaitUntilReady(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("salt")));
}

} // namespace
