/*
 * Asks the SDK for the player's Google profile and gives the answer to the listener as a list.
 * Answers to other methods are ignored.
 */
#include "corv/SocialGoogle.h"

#include "corv/messages/Call.h"
#include "corv/messages/LaterAnswer.h"
#include "corv/messages/LogText.h"

namespace corv {

std::string ProfileGooglePlay::toString() const
{
    // The log label is "ProfileGoogle", shorter than the type's name.
    return LogText("ProfileGoogle {", *this);
}

namespace SocialGoogle {
namespace {

constexpr std::string_view Class = "SocialGoogle";

} // namespace

void getMyProfile(const onProfileGoogle& listener)
{
    Call(Class, "getMyProfile", listener).Send();
}

void executeEngine(const Json& answer)
{
    const LaterAnswer later(answer);
    if (later.Answers({"getMyProfile"}))
        later.Tell<onProfileGoogle>(Read<std::vector<ProfileGooglePlay>>(answer, "profileList"));
}

} // namespace SocialGoogle
} // namespace corv
