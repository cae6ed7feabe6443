#pragma once

// What the player does. The window or the pilot posts events at any time; each frame takes over those that are waiting.

#include "engine/core/Math.h"

#include <string>
#include <vector>

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Wheel, Back, Text, Composition, Backspace, Submit };

    Type type;
    // Of the pointer, in interface units: 1280 by 720 with the origin in the middle.
    Vec2 position{0};
    // Notches of the wheel, positive away from the player.
    float wheel = 0;
    // What was typed, or the whole of what an input method is composing.
    std::string text;
};

class Input {
public:
    static Input& Instance();

    void Post(InputEvent event);

    // This frame's, in order.
    const std::vector<InputEvent>& Events() const { return events; }
    Vec2 PointerPosition() const { return pointer; }
    bool IsPointerHeld() const { return pointerHeld; }

    // Whether the back key went down in this frame.
    bool BackPressed() const { return backPressed; }
    // The same, but true for the first to ask only: one press does one thing.
    bool TakeBackPress();

    // Whether a text field has the focus, so that the window should run its input method.
    bool WantsText() const { return wantsText; }
    void SetWantsText(bool wants) { wantsText = wants; }

private:
    friend class Application;

    void BeginFrame();

    std::vector<InputEvent> waiting;
    std::vector<InputEvent> events;
    Vec2 pointer{0};
    bool pointerHeld = false;
    bool backPressed = false;
    bool wantsText = false;
};
