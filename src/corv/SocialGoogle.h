#pragma once

#include "corv/ResultAPI.h"
#include "engine/core/Action.h"

#include <vector>

// The SDK's Google Play Games module. No screen uses it at present.

namespace corv {

struct ProfileGooglePlay {
    std::string playerId;
    std::string playerName;
    FIELDS(playerId, playerName)

    std::string toString() const;
};

namespace SocialGoogle {

using onProfileGoogle = Action<const ResultAPI&, const std::vector<ProfileGooglePlay>&>;

void getMyProfile(const onProfileGoogle& listener);

void executeEngine(const Json& answer);

} // namespace SocialGoogle
} // namespace corv
