#pragma once

// The game's window: it keeps the picture at 16:9 between black bars, passes on what the player does, and runs the
// frames at the application's rate. Graphics opens and owns it.

#include "engine/core/Math.h"
#include "engine/platform/Sdl.h"

#include <memory>
#include <string>

class RenderDevice;
union SDL_Event;

// An offscreen window needs no display, and gets no events.
enum class WindowMode { FullScreen, Windowed, Offscreen };

struct WindowOptions {
    std::string title;
    WindowMode mode = WindowMode::FullScreen;
    int width = 1280;
    int height = 720;
};

// Counted from the window's top left.
struct PixelArea {
    int left = 0, top = 0, width = 0, height = 0;

    bool operator==(const PixelArea&) const = default;
};

class Window {
public:
    // Throws when there is no display or nothing to draw with.
    explicit Window(const WindowOptions& options);
    ~Window();

    // Runs the application's frames until it is asked to quit.
    void Run();
    // Hands the events that are waiting to Input and to the application.
    void PumpEvents();

    bool IsMinimized() const;
    // Where the picture is, in the window's real pixels.
    PixelArea PictureArea() const;
    RenderDevice& Device() const { return *device; }

private:
    // Keeps SDL's video running.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void Handle(const SDL_Event& event);
    void HandleKey(int key, bool repeated);
    void FollowTextFocus();
    Vec2 ToInterface(int x, int y) const;

    Video video;
    SdlPtr<SDL_Window> window;
    std::unique_ptr<RenderDevice> device;
    // While an input method composes a syllable, the editing keys are its own.
    bool composing = false;
};
