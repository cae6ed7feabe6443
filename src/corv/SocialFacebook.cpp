/*
 * Carries requests for Facebook profiles, messages, invitations and posts to the SDK, and its
 * answers back to the listeners. The answers fall into three kinds: a list of profiles, a list of
 * invited users, or a bare result. The login state is the one value fetched directly, without a
 * listener.
 */
#include "corv/SocialFacebook.h"

#include "corv/messages/Call.h"
#include "corv/messages/LaterAnswer.h"
#include "corv/messages/LogText.h"

namespace corv {

std::string ProfileFacebook::toString() const
{
    return LogText("ProfileFacebook {", *this);
}

std::string FacebookMessage::toString() const
{
    // The recipients appear as a fixed text, so the log line shows neither their ids nor their
    // number. Doubled braces print as single ones.
    return fmt::format("FacebookMessage {{ recipients = std::vector<std::string>, dialogTitle = {}, message = {}, "
                       "data = {} }}\n",
                       dialogTitle, message, data);
}

std::string FacebookPostContents::toString() const
{
    return LogText("FacebookPostContents { ", *this);
}

namespace SocialFacebook {
namespace {

constexpr std::string_view Class = "SocialFacebook";

} // namespace

void getMyProfile(const onProfileFacebook& listener)
{
    Call(Class, "getMyProfile", listener).Send();
}

void getFriends(const onProfileFacebook& listener)
{
    Call(Class, "getFriends", listener).Send();
}

void sendMessageFacebook(const FacebookMessage& messageContents, const onSendMessageFacebook& listener)
{
    Call(Class, "sendMessageFacebook", listener).With("messageContents", messageContents).Send();
}

void showInvitationDialog(const FacebookMessage& inviteContents, const onShowInvitationDialogFacebook& listener)
{
    // Uses the same struct as sendMessageFacebook under another key, and its answer additionally
    // names the users who were invited.
    Call(Class, "showInvitationDialog", listener).With("inviteContents", inviteContents).Send();
}

void postFacebook(const FacebookPostContents& postContents, const onPostFacebook& listener)
{
    Call(Class, "postFacebook", listener).With("postContents", postContents).Send();
}

bool isLogin()
{
    return Get<bool>(Class, "isLogin");
}

void executeEngine(const Json& answer)
{
    const LaterAnswer later(answer);
    // Each branch names the listener type of its requests, so changing a listener's signature in
    // the header means changing the matching Tell here.
    if (later.Answers({"getMyProfile", "getFriends"}))
        later.Tell<onProfileFacebook>(Read<std::vector<ProfileFacebook>>(answer, "profileList"));
    else if (later.Answers({"showInvitationDialog"}))
        later.Tell<onShowInvitationDialogFacebook>(Read<std::vector<std::string>>(answer, "invitedUserList"));
    else if (later.Answers({"sendMessageFacebook", "postFacebook"}))
        later.TellResult();
}

} // namespace SocialFacebook
} // namespace corv
