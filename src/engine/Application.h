#pragma once

// One run of the game, from launch to quit. It owns the scene tree and all else that there is one of, and runs the
// frame. Whoever made it calls RunFrame: the game by the system's clock, the pilot and the tests step by step.

#include "engine/core/ApplicationState.h"
#include "engine/platform/Platform.h"

#include <string>
#include <vector>

class Application {
public:
    // Throws FileError when the data folder cannot be written to or the built-in resources are missing.
    explicit Application(Platform platform);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Instance();

    void RunFrame();

    // Sends the message, at the start of the next frame, to the active object of that name.
    void PostMessage(std::string objectName, std::string message, std::string argument);

    // The application has gone to the background or come back.
    void SetPaused(bool flag);
    // Asks whoever runs the frames to stop after this one.
    void Quit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

private:
    struct Message {
        std::string objectName;
        std::string name;
        std::string argument;
    };

    void DeliverMessages();

    ApplicationState state;
    std::vector<Message> messages;
    int targetFrameRate = 60;
    bool paused = false;
    bool quitRequested = false;
};
