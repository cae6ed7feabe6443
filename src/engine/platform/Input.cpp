/*
 * Buffers posted events until the frame begins, then hands them over as one batch and derives the
 * pointer and back state from it.
 */
#include "engine/platform/Input.h"

#include "engine/core/ApplicationState.h"

#include <utility>

Input& Input::Instance()
{
    return ApplicationState::Get<Input>();
}

void Input::Post(InputEvent event)
{
    waiting.push_back(std::move(event));
}

bool Input::TakeBackPress()
{
    return std::exchange(backPressed, false);
}

void Input::BeginFrame()
{
    // Both vectors keep their capacity through the swap; the clear then drops the previous frame's
    // events.
    events.swap(waiting);
    waiting.clear();
    backPressed = false;
    for (const InputEvent& event : events) {
        using enum InputEvent::Type;
        if (event.type == PointerDown || event.type == PointerMove || event.type == PointerUp)
            pointer = event.position;
        if (event.type == PointerDown || event.type == PointerUp)
            pointerHeld = event.type == PointerDown;
        backPressed |= event.type == Back;
    }
}
