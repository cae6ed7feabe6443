#pragma once

// A game with small tables of its own, so that tuning the real ones breaks no test here, and an HTTPS server whose
// answers the test dictates.

#include "engine/data/JsonFields.h"
#include "foundation/seal/SealKey.h"
#include "gamestate/inventory/InventoryManager.h"
#include "serverlink/packets/NetErrorCode.h"
#include "tests/support/HttpsServer.h"
#include "tests/support/TestApplication.h"

#include <gmock/gmock.h>

#include <deque>
#include <mutex>

// The ids of the small tables.
constexpr int Ore = 1101, Wood = 1102, Sword = 3001;
constexpr int Meadow = 20001, Cave = 20002, Peak = 20003; // Cave opens the artifacts, and Peak is locked
constexpr int Amulet = 30001, Shield = 30002, Boots = 30003;
constexpr int FirstFloor = 40001;
constexpr int Unknown = 39999;

class GameStateFixture : public testing::Test {
protected:
    GameStateFixture();

    // Queues the answer to the next command. A command that finds none is refused.
    void Answer(std::string_view returnData);
    void Refuse(NetErrorCode code);
    // Runs until every command has been answered, and lists those sent since the last call as `Name {requestData}`.
    std::vector<std::string> Exchange();
    // Logs in as a new player, with these members of the answer replaced.
    void Login(std::string_view changes = "{}");

    static InventoryManager& Inventory() { return InventoryManager::Instance(); }
    static int Held(int itemId) { return Inventory().CountOf(itemId); }
    static bool IsAlertShown();

    static constexpr int ServerTime = 1'000'000;

private:
    void Queue(NetErrorCode code, Json returnData);

    const SealKey key;
    std::mutex answersMutex;
    std::deque<std::string> answers;
    std::size_t listedRequests = 0;
    HttpsServer server;

protected:
    TestApplication game;
};
