#pragma once

#include "corv/ResultAPI.h"

// Events for the SDK's trackers. Nothing is answered, and no screen sends any at present.

namespace corv {

enum class TrackingType { PARTYTRACK, ADJUST, TUNE };
ENUM_NAMES(TrackingType, PARTYTRACK, ADJUST, TUNE)

namespace Analytics {

void sendAnalyticsLog(const Json& logData);
void setEnableTracker(TrackingType trackingType, bool isEnable);
void sendEvent(const std::string& eventName);
void sendTutorialComplete();

} // namespace Analytics
} // namespace corv
