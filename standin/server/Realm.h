#pragma once

#include "standin/server/rules/Turn.h"
#include "standin/server/storage/Database.h"

#include <functional>
#include <memory>

class Clock;

namespace standin {

// What the gateway and the hub both work on: the database, the tables, the dice and the time. The server owns it and
// lets one request in at a time.
class Realm {
public:
    Realm(const std::filesystem::path& databaseFile, GameTables tables, std::shared_ptr<const Clock> clock,
          std::uint64_t seed);

    Database& Store() { return database; }
    Millis Now() const;

    // Loads the account's player, who is made on first use, brings them up to date, and saves what `play` leaves.
    // Nothing is saved if `play` throws, or if the player has taken another's nickname, which is a Refusal.
    void WithPlayer(std::int64_t vid, const std::function<void(Turn&)>& play);

private:
    void Save(std::int64_t vid, const Player& player);

    Database database;
    GameTables tables;
    std::shared_ptr<const Clock> clock;
    Dice dice;
};

} // namespace standin
