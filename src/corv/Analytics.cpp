/*
 * Turns each tracking function into one message to the SDK's "Analytics" class. No listener goes
 * along and the answer to Send is ignored, so a caller can't tell whether an event arrived.
 */
#include "corv/Analytics.h"

#include "corv/messages/Call.h"

namespace corv::Analytics {
namespace {

constexpr std::string_view Class = "Analytics";

} // namespace

void sendAnalyticsLog(const Json& logData)
{
    Call(Class, "sendAnalyticsLog").With("logData", logData).Send();
}

void setEnableTracker(TrackingType trackingType, bool isEnable)
{
    Call(Class, "setEnableTracker").With("trackingType", trackingType).With("isEnable", isEnable).Send();
}

void sendEvent(const std::string& eventName)
{
    Call(Class, "sendEvent").With("eventName", eventName).Send();
}

void sendTutorialComplete()
{
    Call(Class, "sendTutorialComplete").Send();
}

} // namespace corv::Analytics
