#pragma once

// One use of the pointer, from down to up: it tells a click from a drag and lets the pointer targets know. The
// Interface owns it.

#include "engine/ui/PointerTarget.h"

class Gesture {
public:
    // `hit` is the object under the point, or null.
    void Press(Object* hit, Vec2 point);
    void Move(Vec2 point);
    void Release(const Object* hit);
    static void TurnWheel(Object* hit, float notches);

private:
    void EndPress();

    Ref<Object> target;
    // Those who have been told of the press and not yet of its end.
    std::vector<Ref<PointerTarget>> pressed;
    Ref<PointerTarget> dragger;
    Vec2 start{0};
    Vec2 last{0};
    // Whether the pointer has gone too far from its start for that to be a tremble.
    bool strayed = false;
};
