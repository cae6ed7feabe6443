#pragma once

// The game's side of going to the background: when it last did, and the one local notice that calls the player back.
// There is one, which survives scene changes.

#include "engine/scene/Component.h"

namespace corv {
struct LocalPush;
struct ResultAPI;
} // namespace corv

class SuspendManager : public Component {
    COMPONENT(SuspendManager, Component)

public:
    static SuspendManager& Instance();

    // Replaces the earlier notice. Does nothing while the player has game notices switched off.
    void PushNotification(std::string title, std::string msg, int delaySeconds);
    void RemoveNotification();

    // The real-time clock when the application last went to the background.
    int GetSuspendStartTime() const { return static_cast<int>(m_fPauseTime); }

    // The timers run on the real-time clock, so there is nothing to stop or to catch up with.
    void SuspendGame() {}
    void WakeUpGame() {}

    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

private:
    void onLocalPushCB(const corv::ResultAPI& result, const corv::LocalPush& localPush);

    double m_fPauseTime = 0;
};
