#pragma once

// What the title's tests share.

#include "tests/game/support/WatchedGameTest.h"

class TitleTest : public WatchedGameTest {
protected:
    // A player who has a name and the content, and logs in automatically.
    static Json Regular() { return Json::Object({{"nickname", "Regular"}}); }

    static bool HasQuit() { return Application::Instance().IsQuitRequested(); }
};
