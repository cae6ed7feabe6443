/*
 * Sets up the game that these tests share and plays its server. The constructor points the client
 * at a local HTTPS server and writes the small tables, encrypted, to where downloaded ones are
 * kept. Answer and Refuse queue plain JSON, which the handler seals and sends in order as commands
 * arrive. Exchange runs the game until its command queue is idle and opens what was sent, and
 * Login is built from these same steps.
 */
#include "tests/gamestate/GameStateFixture.h"

#include "engine/platform/Files.h"
#include "engine/scene/World.h"
#include "foundation/config/ClientSettings.h"
#include "foundation/resources/DataFault.h"
#include "foundation/seal/NetCrypt.h"
#include "gamestate/merchant/CharController.h"
#include "serverlink/alerts/NetworkAlertPopUp.h"
#include "serverlink/queue/NetTaskManager.h"

namespace {

// Each entry is a table's name and its comma-separated rows. The tests' expected numbers come from
// here, so a changed cell breaks them: inventory level 1 has 10 places and costs 100 gold to
// raise, and recipe 1 takes 2 ore, 1 wood and 30 gold for a sword.
constexpr std::pair<const char*, const char*> Tables[] = {
    {"itemlist", "101,GOLD,gold,Currency,0,0,1000\n"
                 "102,HEART,heart,Currency,0,0,99\n"
                 "103,POTION,potion,Currency,0,0,99\n"
                 "104,KEY,key,Currency,0,0,99\n"
                 "105,TICKET,ticket,Currency,0,0,99\n"
                 "201,CRYSTAL,crystal,Currency,0,0,999\n"
                 "301,GIFT,gift,Currency,0,0,9\n"
                 "302,BOX,box,Currency,0,0,9\n"
                 "1101,ORE,ore,Material,0,7,99\n"
                 "1102,WOOD,wood,Material,0,3,99\n"
                 "3001,SWORD,sword,Weapon,0,50,99"},
    {"inventory", "1,10,101,100,0,0,0,0,0,0\n"
                  "2,20,0,0,0,0,0,0,0,0"},
    {"crafttable", "1,1,1101,2,1102,1,0,0,30,3001,0,0"},
    {"charlevel", "1,55,0,40,2.5,0,50,0,0,60,5,0,70\n"
                  "2,70,0,80,3,0,90,5,0,0,6,0,0\n"
                  "3,80,0,80,3,0,90,5,0,0,6,0,0\n"
                  "4,90,0,80,3,0,90,5,0,0,6,0,0\n"
                  "5,99,0,80,3,0,0,5,0,0,6,0,0\n"
                  "6,99,0,0,3,0,0,5,0,0,6,0,0"},
    {"artifactlist", "30001,AMULET,amulet,E,D,L,1,1\n"
                     "30002,SHIELD,shield,E,D,L,2,1\n"
                     "30003,BOOTS,boots,E,D,L,3,0"},
    {"artifactlvupinfo", "1,5,100,10,1,10,0,0,0,0,0,0\n"
                         "2,0,0,25,2,30,0,0,0,0,0,0"},
    {"heroicon", "1,Warrior,HERO,head/body"},
    {"stageinfo", "20001,1,1,s1,PLAINS,100,,1,1,5,3001,1101,10,3001,1102,0,0,1101,0,Green,0,0,0,0\n"
                  "20002,1,2,s2,PLAINS,100,,1,1,5,3001,1102,10,3001,1102,0,0,1102,0,Green,1,1,0,0\n"
                  "20003,2,1,s3,HILLS,100,,1,1,5,3001,1101,10,3001,1101,0,0,1101,1,Blue,0,0,1,0"},
    {"tombinfo", "40001,101,1,t1,TOMB,1,5,1,3,2,1,201,3,50\n"
                 "40002,101,2,t2,TOMB,1,6,1,3,2,1,201,3,50\n"
                 "40003,101,3,t3,TOMB,1,7,1,3,2,1,201,3,50"},
    {"mainquest", "1,1,1,S,C,StageClear,20001,1,None,0,0,None,0,0,None,0,0,1,0,2\n"
                  "2,2,1,S,C,RequestItem,1101,2,None,0,0,None,0,0,None,0,0,99,2,3\n"
                  "3,3,1,S,C,AnyStageClear,2,0,None,0,0,None,0,0,None,0,0,0,0,0"},
    {"rewardtable", "1,101,1,20,101,2,20,101,3,20,101,4,20,101,5,20\n"
                    "2,20003,1,100,0,0,0,0,0,0,0,0,0,0,0,0\n"
                    "3,30002,4,100,0,0,0,0,0,0,0,0,0,0,0,0"},
    {"subquestgroup", "7,20001,20003,1,3,DONE,11,12,0,14,0"},
    {"subquestmember", "11,B,A,1101,2,0,0\n"
                       "12,B,A,1102,1,0,0"},
    {"subquestslot", "1,20001\n2,20001\n3,20003"},
    {"shoppricepolicy", "1012,1,PACK,pack,0,3,201,25\n"
                        "2001,2,PURSE,purse,101,500,201,5"},
    {"ban", "scoundrel"},
    {"syscommon", "3,0,0,0,0,0,120,300,0,0,150,500,1,1,201,10,0,0,0,5,10,0,900"},
};

// The least that a login must hold to be accepted. The levels start at 1 because a level without a
// table row, such as inventory level 0, makes the client refuse the whole login.
constexpr const char* NewPlayer = R"({
    "mainQuestData": {"quest_id": 1}, "postDataGroup": [], "tombData": {}, "remainingResetTimestamp": {},
    "freeGambleDataGroup": [{"type": 1}, {"type": 2}],
    "userData": {"inventory_level": 1, "hp_level": 1, "speed_level": 1, "sale_bonus_level": 1,
                 "potion_storage_level": 1}})";

// Derives the key from the same certificate and salt that the client's settings name, so that each
// side can open what the other seals.
SealKey DevelopmentKey()
{
    const ClientSettings settings = ClientSettings::Load();
    return {Files::Read(settings.certificate).value(), settings.salt};
}

} // namespace

// Members are built in the order of their declaration, not of this list. The server must stay
// declared before the game, whose setup asks it for the CA file, and after the answers and their
// mutex, which its handler uses until it is destroyed.
GameStateFixture::GameStateFixture()
    : key(DevelopmentKey()), game([this](Platform& platform) { platform.caFile = server.CaFile(); })
{
    // Loading afresh drops the gateway of the test before. It must come before the next line, or
    // it would overwrite the address of this test's server.
    ClientSettings::Instance() = ClientSettings::Load();
    ClientSettings::Instance().gateway = server.Url("/gateway.php");
    NetCrypt::MakeKey();
    // The game object already exists at this point, so nothing in its start-up may depend on these
    // tables.
    for (const auto& [name, text] : Tables)
        Files::Write(Platform::Instance().dataFolder / DataFault::DownloadName(std::string("Script/tb_") + name),
                     NetCrypt::EncryptRC4WithSha1(text));

    server.Handle([this](const HttpsServer::Request&) {
        // The server may call this while the test is queueing an answer, so both sides take the
        // lock.
        const std::scoped_lock lock(answersMutex);
        if (answers.empty())
            return HttpsServer::Answer{key.SealCommand(R"({"result":{"code":500}})")};
        HttpsServer::Answer next{key.SealCommand(answers.front())};
        answers.pop_front();
        return next;
    });
}

void GameStateFixture::Answer(std::string_view returnData)
{
    Queue(NetErrorCode::SUCCESS, Json::Parse(returnData));
}

void GameStateFixture::Refuse(NetErrorCode code)
{
    Queue(code, nullptr);
}

// Both kinds of answer share this envelope and one queue, so they are used up in the order in
// which the test made its calls. The timestamp is always the fixed ServerTime.
void GameStateFixture::Queue(NetErrorCode code, Json returnData)
{
    const Json result = Json::Object({{"code", static_cast<int>(code)}});
    const std::scoped_lock lock(answersMutex);
    answers.push_back(
        Json::Object({{"timestamp", ServerTime}, {"result", result}, {"returnData", std::move(returnData)}}).Dump());
}

std::vector<std::string> GameStateFixture::Exchange()
{
    // An expectation, not an assertion: if the queue does not become idle, the test is marked as
    // failed but the commands sent so far are still listed.
    EXPECT_TRUE(game.RunUntil([] { return NetTaskManager::Instance().IsIdle(); }));
    const std::vector<HttpsServer::Request> requests = server.Requests();
    std::vector<std::string> commands;
    // The server keeps its requests from the start, so the index lives in the fixture. After two
    // listed commands it stands at 2, and the next call begins with the third.
    for (; listedRequests < requests.size(); ++listedRequests) {
        const Json request = Json::Parse(key.OpenCommand(requests[listedRequests].body).value());
        commands.push_back(request["apiName"].AsString() + " " + request["requestData"].Dump());
    }
    return commands;
}

void GameStateFixture::Login(std::string_view changes)
{
    Json player = Json::Parse(NewPlayer);
    const Json replaced = Json::Parse(changes);
    // Members are replaced whole, not merged. A test that changes userData must give all five
    // levels again.
    for (const auto& [name, value] : replaced.AsObject())
        player.Set(name, value);
    Queue(NetErrorCode::SUCCESS, player);

    bool isFilled = false;
    CharController().GetUserInfoTask([&](bool filled) { isFilled = filled; });
    // Also takes the login command off the list, so that a later Exchange shows just the test's
    // own commands. Answers queued before Login would be used up by it first.
    Exchange();
    // In a helper the assertion leaves only Login. The test goes on, already marked as failed.
    ASSERT_TRUE(isFilled);
}

// Looks for the network alert alone. Other popups, such as CommonAlertPopUp, do not count.
bool GameStateFixture::IsAlertShown()
{
    return World::FindComponent<NetworkAlertPopUp>() != nullptr;
}
