/*
 * Sends real commands through `NetTask` to a local HTTPS server and checks what goes over the
 * wire, when it is sent again and what the player gets to see. The server seals its answers with
 * the client's own key and can be told to drop, damage or hold them. `Settle` runs the game until
 * the queue is empty; tests that need a command still under way use `AwaitArrivals` and `Release`
 * instead. Game time, not real time, decides when attempts and sessions run out.
 */
#include "engine/net/HttpClient.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "foundation/config/ClientSettings.h"
#include "foundation/config/PlayerOption.h"
#include "foundation/popups/UILoadingPopup.h"
#include "foundation/scenes/MVSceneManager.h"
#include "foundation/seal/NetCrypt.h"
#include "foundation/text/TextLoader.h"
#include "serverlink/NetTask.h"
#include "serverlink/alerts/NetworkAlertPopUp.h"
#include "serverlink/alerts/SessionExpireView.h"
#include "serverlink/packets/ArtifactPackets.h"
#include "serverlink/packets/InventoryPackets.h"
#include "serverlink/packets/UserPackets.h"
#include "serverlink/queue/NetTaskManager.h"
#include "tests/support/HttpsServer.h"
#include "tests/support/TestApplication.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace std::chrono_literals;
using MV::Language::TextLoader;
using testing::ElementsAre;
using Fault = HttpsServer::Fault;

namespace {

// The members `news` and `extra` must not disturb the reading, and 2 is the level that ends up in
// `levels`.
constexpr const char* Upgraded =
    R"({"result":{"code":200},"news":[{}],"returnData":{"level":2,"usedAssetData":{"id":101,"count":5,"extra":1}}})";

struct Exchange : testing::Test {
    Exchange()
    {
        ClientSettings::Instance() = settings;
        // The members are all built by now, so the server can already tell its address.
        ClientSettings::Instance().gateway = server.Url("/gateway.php");
        NetCrypt::MakeKey();
        PlayerOption::Load();
        AnswerWith(Upgraded);
    }

    void AnswerWith(std::string_view text) { server.Serve("/gateway.php", {key.SealCommand(text)}); }

    // Records a success in `levels` and a refusal in `refusals`. The refusal handler has to show
    // the alert itself. A lost connection reaches neither handler.
    void Upgrade()
    {
        NetTask<UpgradeInventoryReqPacket, UpgradeInventoryResPacket>().Request(
            {}, [this](const UpgradeInventoryResPacket& answer) { levels.push_back(answer.returnData.level); },
            [this](const ResponseResult& result) {
                refusals.push_back(result.code);
                ShowNetworkAlert(result);
            });
    }

    void Settle()
    {
        // A failed assertion returns from this helper only; the test that called it goes on.
        ASSERT_TRUE(game.RunUntil([] { return NetTaskManager::Instance().IsIdle(); }));
    }

    // Waits, with the clock standing still, until the server has that many requests. From here to `Release` frames do
    // not wait for answers.
    void AwaitArrivals(std::size_t count)
    {
        game.httpPatience = 0ms;
        for (int waited = 0; server.Requests().size() < count; ++waited) {
            // Bounds the wait to roughly ten seconds of real time, should a request never arrive.
            ASSERT_LT(waited, 10'000);
            HttpClient::Instance().WaitUntilIdle(1ms);
        }
    }

    void Release()
    {
        // The held answers are let go first; with its patience back, the game then waits for them
        // in the frames of `Settle`.
        server.Release();
        game.httpPatience = 10s;
    }

    // Throws if there is no such request or its body does not open with the key, so each use also
    // proves that the request was sealed.
    std::string Sent(std::size_t index) const { return key.OpenCommand(server.Requests().at(index).body).value(); }

    // Every attempt so far as "seq/isRetry".
    std::string Attempts() const
    {
        // A command numbered 0 that was sent and then repeated once reads "0/0 0/1".
        std::string attempts;
        for (std::size_t index = 0; index < server.Requests().size(); ++index) {
            const auto envelope = FromJson<RequestPacket>(Json::Parse(Sent(index)));
            attempts += fmt::format("{}{}/{}", index ? " " : "", envelope.seq, envelope.isRetry);
        }
        return attempts;
    }

    static NetworkAlertPopUp* Alert() { return World::FindComponent<NetworkAlertPopUp>(); }
    static bool IsLoading() { return World::FindComponent<UILoadingPopup>() != nullptr; }

    static void ExpectAlert(std::string_view bodyKey, std::string_view titleKey)
    {
        // Guards the lookups below, since `Alert` is null without a popup, and catches a second
        // alert stacked on the first.
        ASSERT_EQ(World::FindAllComponents<NetworkAlertPopUp>().size(), 1U) << bodyKey;
        for (const auto& [label, textKey] : {std::pair{"labelBody", bodyKey}, {"titlePlate/label", titleKey}})
            EXPECT_EQ(Alert()->GetObject().Find(label)->Get<Label>()->Text(), TextLoader::GetText(textKey, "no text"));
    }

    void TapAlert()
    {
        game.Run(1);
        ASSERT_TRUE(Alert());
        const Vec2 place = Alert()->GetObject().Find("resetButton")->Position();
        // Press and release at the same place make one tap; the place is read only after a second
        // of play.
        Input::Instance().Post({InputEvent::Type::PointerDown, place});
        Input::Instance().Post({InputEvent::Type::PointerUp, place});
        game.Frames();
    }

    // The order of these members matters: the key is made from the settings, and the game takes
    // its CA file from the server, which must therefore exist before it and go after it.
    const ClientSettings settings = ClientSettings::Load();
    const SealKey key{Files::Read(settings.certificate).value(), settings.salt};
    HttpsServer server;
    TestApplication game{[this](Platform& platform) { platform.caFile = server.CaFile(); }};
    std::vector<int> levels;
    std::vector<NetErrorCode> refusals;
};

TEST_F(Exchange, RequestsAreSealedPutsWrittenToTheByte)
{
    *RequestPacket::staticSeq = 7;
    OpenEquipmentSlotReqPacket slot;
    slot.requestData.slotIndex = 2;
    NetTask<OpenEquipmentSlotReqPacket, OpenEquipmentSlotResPacket>().Request(slot, {});
    Settle();
    EXPECT_EQ(server.Requests().at(0).method, "PUT");
    // Compared as whole text, so member order counts as well. A user id of 0 is a plain number,
    // while the 16-digit one further down is quoted.
    EXPECT_EQ(Sent(0), R"({"requestData":{"slotIndex":2},"seq":7,"userUid":0,"sessionKey":"",)"
                       R"("apiName":"OpenArtifactSlot","apiVer":"1.0.5","timestamp":1767690000,"isRetry":0})");

    *RequestPacket::staticUserUid = 1'000'000'000'000'001;
    *RequestPacket::staticSessionKey = "key";
    RegisterNicknameReqPacket nickname;
    nickname.requestData.nickname = "<가😀";
    // Loses the first attempt, so the same command arrives twice as requests 1 and 2. They may
    // differ in `isRetry` only.
    server.Inject({Fault::Drop});
    NetTask<RegisterNicknameReqPacket, RegisterNicknameResPacket>().Request(nickname, {});
    Settle();
    const std::string start = R"({"requestData":{"nickname":"\u003C\uAC00\uD83D\uDE00"},"seq":8,)"
                              R"("userUid":"1000000000000001","sessionKey":"key","apiName":"RegisterNickname",)"
                              R"("apiVer":"1.0.5","timestamp":1767690000,"isRetry":)";
    EXPECT_EQ(Sent(1), start + "0}");
    EXPECT_EQ(Sent(2), start + "1}");
}

TEST_F(Exchange, CommandsGoOneAtATimeInOrderUnderTheLoadingPopup)
{
    server.Inject({Fault::Hold});
    NetTask<UpgradeInventoryReqPacket, UpgradeInventoryResPacket>().Request({}, [this](const auto&) {
        // By the time a success is handled, the popup must be gone already. The command started
        // from here joins the end of the queue.
        EXPECT_FALSE(IsLoading());
        Upgrade();
    });
    // Waits behind the held command: until `Release`, the server sees "0/0" alone. It then goes as
    // number 1, ahead of the one the callback adds, which becomes number 2.
    Upgrade();
    AwaitArrivals(1);
    game.Run(1);
    EXPECT_EQ(Attempts(), "0/0");
    EXPECT_TRUE(IsLoading());

    Release();
    Settle();
    EXPECT_EQ(Attempts(), "0/0 1/0 2/0");
    EXPECT_THAT(levels, ElementsAre(2, 2));
    EXPECT_FALSE(IsLoading());
}

TEST_F(Exchange, LostAndDamagedAnswersAreAskedForAgain)
{
    // One fault is used up per request. Command 0 meets drop, damage and drop and succeeds on its
    // fourth attempt; command 1 is damaged once and succeeds on its second.
    server.Inject({Fault::Drop, Fault::Damage, Fault::Drop, Fault::None, Fault::Damage});
    Upgrade();
    Upgrade();
    Settle();
    EXPECT_EQ(Attempts(), "0/0 0/1 0/1 0/1 1/0 1/1");
    EXPECT_THAT(levels, ElementsAre(2, 2));
    EXPECT_FALSE(Alert());
}

TEST_F(Exchange, AnAnswerThatDoesNotReadIsAFailedAttempt)
{
    // Each answer fails at a different stage: the HTTP status, an empty body, the encoding, the
    // key, empty contents, an array where an object belongs, and a member of the wrong type.
    const HttpsServer::Answer answers[] = {
        {key.SealCommand(Upgraded), 500},
        {""},
        {"<html>not Base64</html>"},
        {SealKey("another certificate", settings.salt).SealCommand(Upgraded)},
        {key.SealCommand("")},
        {key.SealCommand("[]")},
        {key.SealCommand(R"({"result":{"code":200},"returnData":{"usedAssetData":[]}})")},
    };
    std::size_t attempts = 0;
    for (const HttpsServer::Answer& answer : answers) {
        server.Serve("/gateway.php", answer);
        Upgrade();
        Settle();
        // The server keeps all requests, so the expected total grows by four attempts per answer:
        // 4, 8 and so on up to 28.
        EXPECT_EQ(server.Requests().size(), attempts += 4) << answer.body;
        ExpectAlert("ERROR_NETWORK_CONNECT_DES", "ERROR_NETWORK_CONNECT_HEADER");
        // Without this, the next round would find two alerts.
        Alert()->Hide();
    }
    EXPECT_TRUE(levels.empty() && refusals.empty());
}

TEST_F(Exchange, TheConnectionAlertHoldsUpNoOtherCommandAndSendsItsOwnAgain)
{
    // Uses up all four attempts of the first command. The second must still go through while the
    // alert is open.
    server.Inject(std::vector(4, Fault::Drop));
    Upgrade();
    Upgrade();
    Settle();
    EXPECT_THAT(levels, ElementsAre(2));

    // The back key must not close this alert, as `TapAlert` still needs it afterwards.
    Input::Instance().Post({InputEvent::Type::Back});
    game.Run(5);
    TapAlert();
    Settle();
    EXPECT_EQ(Attempts(), "0/0 0/1 0/1 0/1 1/0 0/0");
    // The button sends the command as if for the first time, with its old number and `isRetry` 0,
    // hence the same text to the byte.
    EXPECT_EQ(Sent(5), Sent(0));
    EXPECT_THAT(levels, ElementsAre(2, 2));
    EXPECT_FALSE(Alert());
}

TEST_F(Exchange, AnAttemptEndsAfterFiveSecondsOfGameTimeOrThirtyWhilePaused)
{
    server.Inject(std::vector(3, Fault::Hold));
    MonoPopupBehaviour::Create("Prefab/ScenePrefab/Common/UIBasicAlertPopup"); // or the pause ends with the attempt
    Upgrade();
    AwaitArrivals(1);
    // 4.8 seconds stay under the limit of five, and 0.4 more pass it. In the pause below, 29
    // seconds stay under thirty and 2 more pass it.
    game.Run(4.8);
    EXPECT_EQ(Attempts(), "0/0");
    game.Run(0.4);
    AwaitArrivals(2);

    Time::SetScale(0);
    game.Run(29);
    EXPECT_EQ(Attempts(), "0/0 0/1");
    game.Run(2);
    AwaitArrivals(3);

    // Ten paused seconds are too few for a fourth attempt. The release then frees the answers held
    // for the earlier attempts too, yet only one level may be delivered.
    game.Run(10);
    Release();
    Settle();
    EXPECT_EQ(Attempts(), "0/0 0/1 0/1");
    EXPECT_THAT(levels, ElementsAre(2));
}

TEST_F(Exchange, ARefusalShowsItsCodesAlertWhoseButtonReturnsToTheTitle)
{
    const std::tuple<int, const char*, const char*> cases[] = {
        {110, "ERROR_SESSION_EXPIRED_DES", "ERROR_SESSION_EXPIRED_HEADER"},
        {111, "ERROR_SESSION_MISMATCH", "ERROR_SESSION_MISMATCH_HEADER"},
        {411, "ERROR_ALREADY_BUY_DES", "ERROR_ALREADY_BUY_HEADER"},
        {600, "ERROR_CORV_DES", "ERROR_CORV_HEADER"},
        {605, "ERROR_CORV_DES", "ERROR_CORV_HEADER"},
        {606, "ERROR_DATA_DES", "ERROR_DATA_HEADER"},
        {302, "ERROR_DATA_DES", "ERROR_DATA_HEADER"},
    };
    for (const auto& [code, body, title] : cases) {
        // Hidden at the start of a round and not at its end, so that the last alert is still there
        // for the tap after the loop.
        if (Alert())
            Alert()->Hide();
        // Doubled braces are how fmt writes a single one. The empty array in `returnData` must not
        // turn the refusal into an unreadable answer.
        AnswerWith(fmt::format(R"({{"result":{{"code":{},"msg":"never shown"}},"returnData":[]}})", code));
        Upgrade();
        Settle();
        EXPECT_EQ(refusals.back(), NetErrorCode{code});
        ExpectAlert(body, title);
    }
    // One request per case: a refusal is an answer, so it is not asked for again.
    EXPECT_EQ(server.Requests().size(), std::size(cases));

    *RequestPacket::staticSessionExpire = 100;
    // Set to expire long after the second that `TapAlert` lets pass, so the watcher disappears
    // with its scene and not because its time ran out.
    Object::Create("watcher").Add<SessionExpireView>();
    TapAlert();
    EXPECT_NE(MVSceneManager::Instance().GetSceneState(), MVSceneManager::Scene_State::Run);
    EXPECT_TRUE(PlayerOption::IsExist());
    EXPECT_FALSE(World::FindComponent<SessionExpireView>());
}

TEST_F(Exchange, ASuccessThatLacksWhatItMustHoldIsTheDataAlertAndNotDelivered)
{
    GetUserInfoResPacket whole;
    whole.result.code = NetErrorCode::SUCCESS;
    // Two entries are the least that is accepted: the case with one entry below counts as
    // incomplete.
    whole.returnData.freeGambleDataGroup = {{.remaining_timestamp = 60}, {}};
    std::optional<GetUserInfoResData> delivered;
    const auto fetch = [&](const Json& returnData) {
        Json answer = ToJson(whole);
        answer.Set("returnData", returnData);
        AnswerWith(answer.Dump());
        // Incomplete data raises the alert without calling the refusal handler, so any call of it
        // fails the test.
        NetTask<GetUserInfoReqPacket, GetUserInfoResPacket>().Request(
            {}, [&](const auto& response) { delivered = response.returnData; }, [](const auto&) { ADD_FAILURE(); });
        Settle();
    };
    const auto with = [&](const char* member, const char* value) {
        Json data = ToJson(whole.returnData);
        data.Set(member, Json::Parse(value));
        return data;
    };

    for (const Json& data :
         {Json(), with("userData", "null"), with("postDataGroup", "null"), with("freeGambleDataGroup", "[{}]")}) {
        fetch(data);
        EXPECT_FALSE(delivered);
        ExpectAlert("ERROR_DATA_DES", "ERROR_DATA_HEADER");
        Alert()->Hide();
    }

    // Makes the clock count: 3 + 60 gives 63 for the first entry, while the second, with no time
    // remaining, must stay 0 and not become 3. A null inventory is tolerated.
    game.Run(3);
    fetch(with("inventoryData", "null"));
    ASSERT_TRUE(delivered);
    EXPECT_EQ(delivered->freeGambleDataGroup[0].DesTimestamp(), 63);
    EXPECT_EQ(delivered->freeGambleDataGroup[1].DesTimestamp(), 0);
}

struct Upgrader {
    void Upgrade(Action<int> done)
    {
        // Stored before the command is sent, because the answer may come when the original object
        // no longer exists.
        onDone = std::move(done);
        SendCommand(*this, UpgradeInventoryReqPacket(), &Upgrader::OnSuccess);
    }
    void OnSuccess(const UpgradeInventoryResPacket& answer) { onDone(answer.returnData.level); }

    Action<int> onDone;
};

TEST_F(Exchange, ACommandOutlivesItsControllerAndItsScene)
{
    server.Inject({Fault::Hold});
    // The `Upgrader` is a temporary and is destroyed right here, while the server still holds the
    // answer.
    Upgrader().Upgrade([this](int level) { levels.push_back(level); });
    AwaitArrivals(1);
    // The scene change takes the loading popup away but neither cancels nor repeats the command.
    MVSceneManager::Instance().ChangeScene("Empty");
    game.Run(1);
    EXPECT_FALSE(IsLoading());
    Release();
    Settle();
    EXPECT_EQ(Attempts(), "0/0");
    EXPECT_THAT(levels, ElementsAre(2));
}

TEST_F(Exchange, TheSessionExpiresOnceAndEveryAnswerPutsThatOff)
{
    *RequestPacket::staticSessionExpire = 10;
    Object::Create("watcher").Add<SessionExpireView>();
    // Neither stretch reaches 10 seconds by itself, though together they do, so the answer in
    // between must have restarted the count.
    game.Run(8);
    Upgrade();
    game.Run(8);
    // A refusal puts the expiry off just as a success does: the 9 seconds after it pass without an
    // alert.
    AnswerWith(R"({"result":{"code":414}})");
    NetTask<RegisterNicknameReqPacket, RegisterNicknameResPacket>().Request({}, {}, {});
    game.Run(9);
    EXPECT_FALSE(Alert());

    Time::SetScale(0);
    // The session also runs out while game time stands still, and twice the limit still brings up
    // just one alert.
    game.Run(20);
    ExpectAlert("ERROR_SESSION_EXPIRED_DES", "ERROR_SESSION_EXPIRED_HEADER");
}

} // namespace
