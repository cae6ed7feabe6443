#pragma once

#include "engine/scene/Component.h"

// The session watcher: raises the session-expired alert, once, when the server has not been heard from for the length
// of a session. The title makes one at each login; it survives scene changes until the game returns to the title.
class SessionExpireView : public Component {
    COMPONENT(SessionExpireView, Component)
public:
    // Starts the session's length anew; every answer does.
    static void ResetTime();
    // Destroys the watcher, if there is one: due before every return to the title.
    static void Remove();

    void OnCreate() override;

private:
    Routine Watch();
};
