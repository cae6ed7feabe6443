#pragma once

// What the client believes that the player has, in a form that can be compared with what a later login gives.

#include <cstdint>
#include <map>
#include <string>

class PlayerState {
public:
    // Of the running game.
    static PlayerState Capture();

    // Fails the test for each thing that the state after a login has otherwise. The login may have brought new mail,
    // and a refill that fell due on the way to it.
    void ExpectSameIn(const PlayerState& afterLogin) const;

private:
    std::map<std::string, int> facts;
    std::map<int, int> refilling;
    // Item and count, by uid.
    std::map<std::int64_t, std::pair<int, int>> mail;
};
