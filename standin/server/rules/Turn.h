#pragma once

#include "standin/server/rules/Dice.h"
#include "standin/server/rules/GameTables.h"
#include "standin/server/rules/Player.h"
#include "standin/server/rules/Refusal.h"

namespace standin {

// What the rules see while they judge one command: one player at one moment. It lives on the stack of whoever loaded
// the player.
struct Turn {
    const GameTables& tables;
    Dice& dice;
    Player& player;
    Millis now;

    // Rounded up, so that a client that counts down is never early.
    int SecondsUntil(Millis moment) const
    {
        return moment > now ? static_cast<int>((moment - now + Second - 1) / Second) : 0;
    }
};

// The client keeps its deadlines in whole seconds, so it may act on one a moment before it is due, or after.
constexpr Millis ClockGrace = 2 * Second;

} // namespace standin
