/*
 * Composes one picture at a time into a shared draw list, then presents it in the window, renders
 * it to an image or hands back its draw calls. Each of these runs BeginPicture, adds its content
 * and ends with FinishPicture, which also counts the statistics. The list is reused, so the
 * batches of one picture last only until the next begins.
 */
#include "engine/render/Graphics.h"

#include "engine/core/ApplicationState.h"
#include "engine/render/Camera.h"
#include "engine/render/Movie.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/text/GlyphCache.h"

Graphics& Graphics::Instance()
{
    return ApplicationState::Get<Graphics>();
}

Window& Graphics::OpenWindow(const WindowOptions& options)
{
    window.reset();
    window = std::make_unique<Window>(options);
    drawsFrames = true;
    return *window;
}

void Graphics::DrawFrame()
{
    if (!drawsFrames || window->IsMinimized())
        return;
    const PixelArea area = window->PictureArea();
    const Color background = ComposeScreen(area.width, area.height);
    Device().Present(FinishPicture(), background, area);
}

Image Graphics::Capture(int width, int height)
{
    const Color background = ComposeScreen(width, height);
    return Device().Render(FinishPicture(), background, width, height);
}

Image Graphics::Capture(const Camera& camera, int width, int height)
{
    BeginPicture(width, height);
    world.Draw(list, camera, static_cast<float>(width) / static_cast<float>(height));
    return Device().Render(FinishPicture(), camera.ClearColor(), width, height);
}

const Batcher& Graphics::Compose()
{
    ComposeScreen(static_cast<int>(ScreenSize.x), static_cast<int>(ScreenSize.y));
    return FinishPicture();
}

void Graphics::BeginPicture(int width, int height)
{
    GlyphCache::Instance().Trim();
    list.Begin(width, height);
    world.Gather();
}

Color Graphics::ComposeScreen(int width, int height)
{
    BeginPicture(width, height);
    // The lock keeps the playback alive while it is drawn; once its owner lets go, the cameras are
    // drawn again.
    if (const auto playback = movie.lock()) {
        playback->Draw(list);
        return playback->background;
    }

    for (const Camera* camera : world.Cameras())
        world.Draw(list, *camera, ScreenSize.x / ScreenSize.y);
    list.SetView(ScreenArea, Space::Interface);
    overlay(list);
    // Opaque here, whereas the capture of a single camera keeps the alpha of its clear colour.
    return world.Cameras().empty() ? Color{0, 0, 0} : world.Cameras().front()->ClearColor().WithAlpha(1);
}

const Batcher& Graphics::FinishPicture()
{
    const Batcher& picture = list.Finish();
    statistics = {};
    for (const Batch& batch : picture.Batches()) {
        ++statistics.drawCalls;
        statistics.quads += static_cast<int>(batch.quadCount);
    }
    return picture;
}

RenderDevice& Graphics::Device()
{
    // Made on first need. This leaves drawsFrames as it is, so an image being asked for does not
    // start the drawing of frames.
    if (!window)
        window = std::make_unique<Window>(WindowOptions{.mode = WindowMode::Offscreen});
    return window->Device();
}
