/*
 * Declares the Facebook requests with the structs they send and receive. Profiles come back as
 * lists, an invitation returns the invited users, and messages and posts return only a result.
 */
#pragma once

#include "corv/ResultAPI.h"
#include "engine/core/Action.h"

#include <vector>

// The SDK's Facebook module: profiles, friends, messages and posts. No screen uses it at present.

namespace corv {

struct ProfileFacebook {
    std::string uid;
    std::string email;
    std::string gender;
    std::string language;
    std::string country;
    std::string username;
    std::string bio;
    std::string profileImageUrl;
    FIELDS(uid, email, gender, language, country, username, bio, profileImageUrl)

    std::string toString() const;
};

// Fills both a direct message and an invitation; the function called decides which of the two it
// becomes.
struct FacebookMessage {
    std::vector<std::string> recipients;
    std::string dialogTitle;
    std::string message;
    std::string data;
    FIELDS(recipients, dialogTitle, message, data)

    std::string toString() const;
};

struct FacebookPostContents {
    std::string title;
    std::string contentDescription;
    std::string contentURL;
    std::string imageURL;
    FIELDS(title, contentDescription, contentURL, imageURL)

    std::string toString() const;
};

namespace SocialFacebook {

using onProfileFacebook = Action<const ResultAPI&, const std::vector<ProfileFacebook>&>;
using onSendMessageFacebook = Action<const ResultAPI&>;
using onShowInvitationDialogFacebook = Action<const ResultAPI&, const std::vector<std::string>& /*invited users*/>;
using onPostFacebook = Action<const ResultAPI&>;

// The player's own profile also arrives in a vector, so check that it isn't empty before taking
// the first element.
void getMyProfile(const onProfileFacebook& listener);
void getFriends(const onProfileFacebook& listener);
void sendMessageFacebook(const FacebookMessage& messageContents, const onSendMessageFacebook& listener);
void showInvitationDialog(const FacebookMessage& inviteContents, const onShowInvitationDialogFacebook& listener);
void postFacebook(const FacebookPostContents& postContents, const onPostFacebook& listener);
// Answers through its return value, so it can be asked right before a request that needs a login.
bool isLogin();

void executeEngine(const Json& answer);

} // namespace SocialFacebook
} // namespace corv
