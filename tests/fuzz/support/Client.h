#pragma once

// The game's state and rules with the real tables, but with no screens and no network: a command is answered by a
// function, from NetTask on by the game's own code. The targets that need a client own one.

#include "engine/data/Json.h"
#include "tests/support/TestApplication.h"

#include <span>

namespace fuzz {

// Something that a player does, with whatever the state offers. It sends no command if there is nothing.
struct Operation {
    std::string_view name;
    void (*start)();
};

// In an order in which the Backend's player can do one after the other.
std::span<const Operation> Operations();
// Asks the controllers for all that the screens show.
void LookAtEverything();

class Client {
public:
    // Gives the answer to a request, or nothing to leave it unanswered.
    using Responder = std::function<std::optional<Json>(const Json& request)>;

    Client();

    // False if the answer is not taken.
    bool Login(const Json& userInfo);
    // False if a command of it ends in an alert, which returns to the title.
    bool Do(const Operation& operation, const Responder& respond);

private:
    bool Settle(const Responder& respond);

    TestApplication game;
};

} // namespace fuzz
