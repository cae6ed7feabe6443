#pragma once

// The application's interface as a whole: it puts the enabled panels and what is below them in order, draws that, and
// hands each frame's input to what lies on top. Points are in interface units.

#include "engine/ui/Gesture.h"
#include "engine/ui/Stacking.h"

class DrawList;
class Panel;
class TextInput;

class Interface {
public:
    static Interface& Instance();
    Interface();

    void HandleInput();
    void Draw(DrawList& list);

    // The object that a press at this point would reach; null for none.
    Object* HitTest(Vec2 point);
    // The part of the object's box that can be seen, were nothing drawn over it. Empty when the object is inactive,
    // outside every panel, faded out, clipped away or off the screen.
    std::optional<Rect> VisibleArea(const Object& object) const;

    // The text field that takes what is typed; null for none.
    TextInput* Focus() const;

private:
    friend class Panel;
    friend class TextInput;

    // In the order in which they were enabled.
    std::vector<Panel*> panels;
    Stacking stacking;
    Gesture gesture;
    Ref<TextInput> focus;
};
