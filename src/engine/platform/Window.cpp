#include "engine/platform/Window.h"

#include "engine/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace {

constexpr int MinWidth = 320;
constexpr int MinHeight = 180;
// The window opens in the middle of the first display.
constexpr int Display = 0;

// The largest area of the picture's shape that fits in the middle.
PixelArea Letterbox(int width, int height)
{
    const float scale = std::min(static_cast<float>(width) / ScreenSize.x, static_cast<float>(height) / ScreenSize.y);
    const int shownWidth = std::max(1, static_cast<int>(std::lround(ScreenSize.x * scale)));
    const int shownHeight = std::max(1, static_cast<int>(std::lround(ScreenSize.y * scale)));
    return {(width - shownWidth) / 2, (height - shownHeight) / 2, shownWidth, shownHeight};
}

Uint32 FlagsFor(WindowMode mode)
{
    if (mode == WindowMode::Offscreen)
        return SDL_WINDOW_HIDDEN;
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return mode == WindowMode::FullScreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags;
}

// Where no window manager runs, nothing makes a window full screen: it keeps the size it was opened at, while SDL takes
// it to be the display's and draws and reads the pointer for that. So a full-screen window opens at the display's size.
SDL_Window* Open(const WindowOptions& options)
{
    SDL_Rect size{0, 0, options.width, options.height};
    if (options.mode == WindowMode::FullScreen && SDL_GetDisplayBounds(Display, &size) != 0)
        throw SdlError("find the display's size");
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED_DISPLAY(Display),
                            SDL_WINDOWPOS_CENTERED_DISPLAY(Display), size.w, size.h, FlagsFor(options.mode));
}

} // namespace

Window::Video::Video(bool offscreen)
{
    // A program without a window reads no events, so SDL must not turn its interrupt signal into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started)
        throw SdlError("start the video driver");

    // With no display SDL falls back on drawing unseen, which would leave the player waiting for a window.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!offscreen && !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot open a window: there is no display");
    }
}

Window::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options) : video(options.mode == WindowMode::Offscreen), window(Open(options))
{
    if (!window)
        throw SdlError("open a window");
    SDL_SetWindowMinimumSize(window.get(), MinWidth, MinHeight);
    device = std::make_unique<RenderDevice>(*window, options.mode != WindowMode::Offscreen);
}

Window::~Window() = default;

void Window::Run()
{
    using Steady = std::chrono::steady_clock;
    Application& application = Application::Instance();
    Steady::time_point due = Steady::now();
    while (!application.IsQuitRequested()) {
        PumpEvents();
        application.RunFrame();

        // Counting from when the frame was due keeps the rate exact; a late frame is not made up for.
        const auto frameTime = Steady::duration(std::chrono::seconds(1)) / std::max(1, application.TargetFrameRate());
        due = std::max(due + frameTime, Steady::now());
        std::this_thread::sleep_until(due);
    }
}

void Window::PumpEvents()
{
    FollowTextFocus();
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
}

bool Window::IsMinimized() const
{
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

PixelArea Window::PictureArea() const
{
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window.get(), &width, &height);
    return Letterbox(width, height);
}

// A finger arrives as the mouse.
void Window::Handle(const SDL_Event& event)
{
    using enum InputEvent::Type;
    Input& input = Input::Instance();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.Post({event.button.state == SDL_PRESSED ? PointerDown : PointerUp,
                        ToInterface(event.button.x, event.button.y)});
        break;
    case SDL_MOUSEMOTION: input.Post({PointerMove, ToInterface(event.motion.x, event.motion.y)}); break;
    case SDL_MOUSEWHEEL:
        input.Post({Wheel, ToInterface(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
        break;
    case SDL_KEYDOWN: HandleKey(event.key.keysym.sym, event.key.repeat != 0); break;
    case SDL_TEXTINPUT:
        composing = false;
        input.Post({.type = Text, .text = event.text.text});
        break;
    case SDL_TEXTEDITING:
        composing = event.edit.text[0] != '\0';
        input.Post({.type = Composition, .text = event.edit.text});
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            Application::Instance().SetPaused(true);
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_RESTORED)
            Application::Instance().SetPaused(false);
        break;
    case SDL_QUIT: Application::Instance().Quit(); break;
    default: break;
    }
}

void Window::HandleKey(int key, bool repeated)
{
    using enum InputEvent::Type;
    if (composing)
        return;
    if (key == SDLK_BACKSPACE)
        Input::Instance().Post({Backspace});
    else if (!repeated && (key == SDLK_ESCAPE || key == SDLK_AC_BACK))
        Input::Instance().Post({Back});
    else if (!repeated && (key == SDLK_RETURN || key == SDLK_KP_ENTER))
        Input::Instance().Post({Submit});
}

void Window::FollowTextFocus()
{
    const bool wanted = Input::Instance().WantsText();
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE))
        return;
    composing = false;
    if (!wanted)
        return SDL_StopTextInput();

    // The input method's own list opens where the field was clicked.
    SDL_Rect place{0, 0, 1, 1};
    SDL_GetMouseState(&place.x, &place.y);
    SDL_StartTextInput();
    SDL_SetTextInputRect(&place);
}

// The pointer is reported in the window's own units, which on a dense display are not its pixels.
Vec2 Window::ToInterface(int x, int y) const
{
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    const PixelArea area = Letterbox(width, height);
    const Vec2 fraction = Vec2(x - area.left, y - area.top) / Vec2(area.width, area.height);
    return Vec2(fraction.x - 0.5F, 0.5F - fraction.y) * ScreenSize;
}
