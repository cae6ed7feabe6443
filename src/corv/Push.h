/*
 * Declares the consent flags for remote notifications, the description of a local one and the
 * calls that use them. A local notification is registered and later withdrawn by its noticeId, so
 * the game has to remember the ids it hands out.
 */
#pragma once

#include "corv/ResultAPI.h"
#include "engine/core/Action.h"

// Notifications: the player's consent to remote ones, and local ones that the SDK shows after a delay.

namespace corv {

struct RemotePush {
    bool isAgreeNotice = false;
    bool isAgreeNight = false;
    FIELDS(isAgreeNotice, isAgreeNight)

    std::string toString() const;
};

struct LocalPush {
    int noticeId = 0;
    std::string title;
    std::string msg;
    // A delay and not a point in time: 3600 means one hour from registration.
    std::int64_t after = 0; // seconds until it shows
    std::string bigmsg;
    std::string ticker;
    std::string type;
    std::string icon;
    std::string sound;
    std::string active;
    std::string broadcastAction;
    int buckettype = 0;
    int bucketsize = 0;
    std::string bigpicture;
    std::string icon_color;
    FIELDS(noticeId, title, msg, after, bigmsg, ticker, type, icon, sound, active, broadcastAction, buckettype,
           bucketsize, bigpicture, icon_color)

    std::string toString() const;
};

namespace Push {

using onRemotePush = Action<const ResultAPI&, const RemotePush&>;
using onLocalPush = Action<const ResultAPI&, const LocalPush&>;

void getRemotePush(const onRemotePush& listener);
// Both flags are sent together, so to change one, start from the values that getRemotePush
// delivered; an untouched default goes out as false.
void setRemotePush(const RemotePush& remotePush, const onRemotePush& listener);
void registerLocalPush(const LocalPush& localPush, const onLocalPush& listener);
void unregisterLocalPush(int noticeId);

void executeEngine(const Json& answer);

} // namespace Push
} // namespace corv
