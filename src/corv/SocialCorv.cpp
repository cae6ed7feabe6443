/*
 * Sends profile, friend, message and dialog requests to the SDK's social service and routes the
 * answers to their listeners. Each request goes out under its own method name, and executeEngine
 * groups those names by the payload they bring back. Several requests can therefore share one
 * branch, and a new request needs its name added there before its listener can be told.
 */
#include "corv/SocialCorv.h"

#include "corv/messages/Call.h"
#include "corv/messages/LaterAnswer.h"
#include "corv/messages/LogText.h"

namespace corv {

std::string ProfileCorv::toString() const
{
    return LogText("ProfileCorv { ", *this);
}

std::string MessageContent::toString() const
{
    return "MessageContent {" + ToJson(*this).Dump() + " }\n";
}

std::string SocialBadge::toString() const
{
    return "SocialBadge {" + ToJson(*this).Dump() + " }\n";
}

namespace SocialCorv {
namespace {

constexpr std::string_view Class = "SocialCorv";

} // namespace

void getMyProfile(const onProfileCorv& listener)
{
    Call(Class, "getMyProfile", listener).Send();
}

void setMyProfile(const std::string& comment, const onProfileCorv& listener)
{
    Call(Class, "setMyProfile", listener).With("comment", comment).Send();
}

void getProfiles(const std::vector<std::string>& vidList, const onProfileCorv& listener)
{
    Call(Class, "getProfiles", listener).With("vidList", vidList).Send();
}

void getFriends(FriendType friendType, const onProfileCorv& listener)
{
    Call(Class, "getFriends", listener).With("friendType", friendType).Send();
}

void sendMessage(const MessageContent& messageContent, const onSendMessageCorv& listener)
{
    Call(Class, "sendMessage", listener).With("messageContent", messageContent).Send();
}

void sendInvitationMessage(const MessageContent& messageContent, const onSendMessageCorv& listener)
{
    // The content has the same type as in sendMessage but travels under the key "inviteContents".
    Call(Class, "sendInvitationMessage", listener).With("inviteContents", messageContent).Send();
}

void showCorvDialog(CorvDialogType corvDialogType, const std::string& vid, const onShowCorvDialog& listener)
{
    Call(Class, "showCorvDialog", listener).With("corvDialogType", corvDialogType).With("vid", vid).Send();
}

void getBadgeInfo(const onSocialBadge& listener)
{
    Call(Class, "getBadgeInfo", listener).Send();
}

void executeEngine(const Json& answer)
{
    const LaterAnswer later(answer);
    // A single profile arrives in the same list form as friends do, so one branch serves all three
    // requests.
    if (later.Answers({"getMyProfile", "getProfiles", "getFriends"}))
        later.Tell<onProfileCorv>(Read<std::vector<ProfileCorv>>(answer, "profileList"));
    else if (later.Answers({"setMyProfile"}))
        later.Tell<onProfileCorv>(std::vector<ProfileCorv>());
    else if (later.Answers({"sendMessage", "sendInvitationMessage", "showCorvDialog"}))
        later.TellResult();
    else if (later.Answers({"getBadgeInfo"}))
        later.Tell<onSocialBadge>(Read<SocialBadge>(answer, "socialBadge"));
}

} // namespace SocialCorv
} // namespace corv
