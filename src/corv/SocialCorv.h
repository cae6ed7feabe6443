/*
 * Declares the social requests and the profiles, messages and badge that they exchange with the
 * SDK. Profile requests share one listener type that takes a list, including those that concern
 * only the player. Messages and dialogs report just a result. Unlike the store's badge, the one
 * declared here is a count of messages.
 */
#pragma once

#include "corv/ResultAPI.h"
#include "engine/core/Action.h"

#include <vector>

// The SDK's own social service: profiles, friends, messages and its dialogs. Every call is answered on a later frame.

namespace corv {

// Goes into the request by name, so these spellings are part of the message to the SDK.
enum class CorvDialogType { HOME, GAME, USER, CAFE, INQUIRY, MESSAGE };
ENUM_NAMES(CorvDialogType, HOME, GAME, USER, CAFE, INQUIRY, MESSAGE)

enum class FriendType { IN_GAME, OUT_GAME, INVITED, ALL_GAME };
ENUM_NAMES(FriendType, IN_GAME, OUT_GAME, INVITED, ALL_GAME)

enum class CorvRelationRoute { DEFAULT, CORV, FACEBOOK, GAME, CONTACT };

struct ProfileCorv {
    std::string vid;
    std::string uid;
    std::string identifier;
    std::string userName;
    std::string facebookId;
    std::string googleplusId;
    std::string profileImageUrl;
    std::string country;
    std::string comment;
    bool cached = false;
    bool testAccount = false;
    std::string email;
    std::string birthday;
    std::string gender;
    bool gameFriend = false;
    std::string assnet;
    // Only members listed here take part in JSON. That is why relationRoute, declared below and
    // left out, keeps its DEFAULT when a profile is read.
    FIELDS(vid, uid, identifier, userName, facebookId, googleplusId, profileImageUrl, country, comment, cached,
           testAccount, email, birthday, gender, gameFriend, assnet)

    CorvRelationRoute relationRoute = CorvRelationRoute::DEFAULT; // no answer gives it

    std::string toString() const;
};

// Serves both ordinary messages and invitations; usePush is off unless the sender sets it.
struct MessageContent {
    std::string vid;
    std::string uid;
    std::string message;
    std::string imageUrl;
    std::string thumbnailUrl;
    bool usePush = false;
    FIELDS(vid, uid, message, imageUrl, thumbnailUrl, usePush)

    std::string toString() const;
};

struct SocialBadge {
    int messageCount = 0;
    FIELDS(messageCount)

    std::string toString() const;
};

namespace SocialCorv {

using onProfileCorv = Action<const ResultAPI&, const std::vector<ProfileCorv>&>;
using onSendMessageCorv = Action<const ResultAPI&>;
using onShowCorvDialog = Action<const ResultAPI&>;
using onSocialBadge = Action<const ResultAPI&, const SocialBadge&>;

void getMyProfile(const onProfileCorv& listener);
// Sends the comment and nothing else, so the remaining profile fields cannot be changed through
// this call.
void setMyProfile(const std::string& comment, const onProfileCorv& listener);
// Profiles are requested by vid, not by uid; ProfileCorv holds both as text, so the compiler won't
// notice a mix-up.
void getProfiles(const std::vector<std::string>& vidList, const onProfileCorv& listener);
void getFriends(FriendType friendType, const onProfileCorv& listener);
void sendMessage(const MessageContent& messageContent, const onSendMessageCorv& listener);
void sendInvitationMessage(const MessageContent& messageContent, const onSendMessageCorv& listener);
// The vid is a required argument for each dialog type, not just for USER.
void showCorvDialog(CorvDialogType corvDialogType, const std::string& vid, const onShowCorvDialog& listener);
void getBadgeInfo(const onSocialBadge& listener);

void executeEngine(const Json& answer);

} // namespace SocialCorv
} // namespace corv
