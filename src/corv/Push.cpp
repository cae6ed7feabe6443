/*
 * Passes notification settings and local notifications to the SDK and hands its answers back to
 * the listeners. Requests go out through Call, and executeEngine sorts the answers into two
 * groups, local and remote, each with its own payload and listener type.
 */
#include "corv/Push.h"

#include "corv/messages/Call.h"
#include "corv/messages/LaterAnswer.h"
#include "corv/messages/LogText.h"

namespace corv {

std::string RemotePush::toString() const
{
    return LogText("RemotePush {", *this);
}

std::string LocalPush::toString() const
{
    // Prints four of the fifteen fields; the rest have to be inspected in the struct itself.
    return fmt::format("LocalPush {{ noticeId = {}, title = {}, msg = {}, after = {} }}\n", noticeId, title, msg,
                       after);
}

namespace Push {
namespace {

constexpr std::string_view Class = "Push";

// A call has its own order of keys, and spells the id "noticeID" where answers spell it "noticeId".
struct LocalPushInCall : LocalPush {
    // The base is initialized before this member, so the copy already sees the caller's id: a
    // noticeId of 7 goes out as a noticeID of 7.
    int noticeID = noticeId;
    FIELDS(active, after, bigmsg, bigpicture, broadcastAction, bucketsize, buckettype, icon, icon_color, msg, noticeID,
           sound, ticker, title, type)
};

} // namespace

void getRemotePush(const onRemotePush& listener)
{
    Call(Class, "getRemotePush", listener).Send();
}

void setRemotePush(const RemotePush& remotePush, const onRemotePush& listener)
{
    Call(Class, "setRemotePush", listener).With("remotePush", remotePush).Send();
}

void registerLocalPush(const LocalPush& localPush, const onLocalPush& listener)
{
    Call(Class, "registerLocalPush", listener).With("localPush", LocalPushInCall{localPush}).Send();
}

void unregisterLocalPush(int noticeId)
{
    // Here the key is "noticeId", unlike the "noticeID" inside a registration, so the two
    // spellings must not be unified.
    Call(Class, "unregisterLocalPush").With("noticeId", noticeId).Send();
}

void executeEngine(const Json& answer)
{
    const LaterAnswer later(answer);
    if (later.Answers({"registerLocalPush", "unregisterLocalPush"}))
        later.Tell<onLocalPush>(Read<LocalPush>(answer, "localPush"));
    else if (later.Answers({"getRemotePush", "setRemotePush"}))
        later.Tell<onRemotePush>(Read<RemotePush>(answer, "remotePush"));
}

} // namespace Push
} // namespace corv
