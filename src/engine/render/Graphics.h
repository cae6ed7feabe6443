#pragma once

// Makes the running application's picture: the cameras' views, the interface over them, or a movie in place of both.
// It owns the window, if there is one. Without a window a frame draws nothing, and no video driver is started until an
// image is asked for.

#include "engine/core/Action.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldPainter.h"

#include <memory>

struct MoviePlayback;

struct DrawStatistics {
    int drawCalls = 0;
    int quads = 0;
};

class Graphics {
public:
    static Graphics& Instance();

    // From now on every frame is drawn in it. Throws when there is no display.
    Window& OpenWindow(const WindowOptions& options);
    // Whether frames are drawn in the window that is open. A long benchmark draws only some.
    void SetDrawsFrames(bool flag) { drawsFrames = flag && window; }

    // Draws the interface, after the cameras and with the list's view set to ScreenArea.
    void SetOverlay(Action<DrawList&> draw) { overlay = std::move(draw); }
    // Shown instead of all else for as long as it lives.
    void ShowMovie(std::weak_ptr<const MoviePlayback> playback) { movie = std::move(playback); }

    // The application calls this once a frame.
    void DrawFrame();
    // The picture as it would be drawn now.
    Image Capture(int width = static_cast<int>(ScreenSize.x), int height = static_cast<int>(ScreenSize.y));
    Image Capture(const Camera& camera, int width, int height);

    // The draw calls that the picture would take now, good until the next one. This needs no video driver.
    const Batcher& Compose();

    // Of the last picture that was drawn, captured or composed.
    DrawStatistics Statistics() const { return statistics; }

private:
    void BeginPicture(int width, int height);
    // Answers the colour that lies behind the picture.
    Color ComposeScreen(int width, int height);
    const Batcher& FinishPicture();
    RenderDevice& Device();

    std::unique_ptr<Window> window;
    bool drawsFrames = false;
    DrawList list;
    WorldPainter world;
    Action<DrawList&> overlay;
    std::weak_ptr<const MoviePlayback> movie;
    DrawStatistics statistics;
};
