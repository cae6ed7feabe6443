/*
 * Keeps one deadline on the real-time clock, which `ResetTime` moves and `Watch` polls.
 */
#include "serverlink/alerts/SessionExpireView.h"

#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"
#include "engine/scene/World.h"
#include "serverlink/NetTask.h"

namespace {

// On the real-time clock.
const PerApplication<double> sessiontExpireTime;

} // namespace

DEFINE_COMPONENT(SessionExpireView)

void SessionExpireView::ResetTime()
{
    *sessiontExpireTime = Time::Real() + *RequestPacket::staticSessionExpire;
}

void SessionExpireView::Remove()
{
    for (const SessionExpireView* watcher : World::FindAllComponents<SessionExpireView>())
        watcher->GetObject().Destroy();
}

void SessionExpireView::OnCreate()
{
    GetObject().KeepAcrossScenes();
    // Must come before `Watch` starts, or its first test would use a deadline that this watcher
    // has not set.
    ResetTime();
    StartRoutine(Watch());
}

Routine SessionExpireView::Watch()
{
    // Reads the deadline anew each second, so an answer puts off the alert: with a length of 600,
    // an answer at 100 moves the deadline to 700.
    while (Time::Real() <= *sessiontExpireTime)
        co_await RealSeconds(1);
    ShowNetworkAlert({.code = NetErrorCode::SESSION_EXPIRED});
}
