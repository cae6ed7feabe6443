/*
 * Keeps the players as JSON in the database and gives the rules a Turn to work on. WithPlayer
 * loads or starts the player, catches up, plays and saves, in that order, so `play` sees a player
 * who is up to date.
 */
#include "standin/server/Realm.h"

#include "engine/platform/Clock.h"
#include "standin/server/rules/MerchantRules.h"

#include <cmath>

namespace standin {

Realm::Realm(const std::filesystem::path& databaseFile, GameTables tables, std::shared_ptr<const Clock> clock,
             std::uint64_t seed)
    : database(databaseFile), tables(std::move(tables)), clock(std::move(clock)), dice(seed)
{}

Millis Realm::Now() const
{
    return std::llround(clock->Unix() * Second);
}

void Realm::WithPlayer(std::int64_t vid, const std::function<void(Turn&)>& play)
{
    Player player;
    Turn turn{tables, dice, player, Now()};
    if (const auto saved = database.First("SELECT state FROM players WHERE vid = ?", {vid})) {
        try {
            FromJson(Json::Parse(saved->Text(0)), player);
        } catch (const JsonError& error) {
            throw DatabaseError("player " + std::to_string(vid) + " is damaged: " + error.what());
        }
    } else {
        StartPlayer(turn);
    }
    CatchUp(turn);
    play(turn);
    Save(vid, player);
}

void Realm::Save(std::int64_t vid, const Player& player)
{
    // Checked before the write, so a clash becomes a Refusal with its own code. An empty nickname
    // is stored as NULL, which equals nothing in SQL, so many players may still be nameless.
    Require(!database.First("SELECT 1 FROM players WHERE nickname = ? AND vid <> ?", {player.nickname, vid}),
            NetErrorCode::NICKNAME_EXIST, "another player has that nickname");
    // One statement covers both the first save and later ones: a vid already present has its row
    // updated.
    database.Run("INSERT INTO players (vid, nickname, state) VALUES (?1, NULLIF(?2, ''), ?3) "
                 "ON CONFLICT (vid) DO UPDATE SET nickname = NULLIF(?2, ''), state = ?3",
                 {vid, player.nickname, ToJson(player).Dump()});
}

} // namespace standin
