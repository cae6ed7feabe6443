#pragma once

// What client and server say to each other when a player does every Operation once: the seeds of both sides.

#include "tests/fuzz/support/Backend.h"
#include "tests/fuzz/support/Client.h"

namespace fuzz {

struct Recording {
    struct Step {
        std::string_view operation;
        Json::Array requests; // the name and the record, without the session
        Json::Array answers;
    };

    // Leaves the backend as it was.
    Recording(Client& client, Backend& backend);

    // The answers to GetUserInfo: once the player has sub quests, and after the last step.
    Json firstLogin;
    Json lastLogin;
    std::vector<Step> steps;
};

} // namespace fuzz
