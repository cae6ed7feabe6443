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
    // Once a frame, after drawing it, whether or not it went to a window: what it shows has been seen.
    void FrameShown();

    // The topmost object that catches the pointer at this point; null for none.
    Object* HitTest(Vec2 point);
    // A press reaches only what the last drawn frame showed at its place. Until the next one, where a popup has opened
    // or closed since, a press lands on nothing: a second tap in the frame of a click that opened or closed a popup
    // neither reaches into the one nor through to what lay under the other. Whether a press on the object's middle
    // would reach it so.
    bool IsSeen(const Object& object);
    // The part of the object's box that can be seen, were nothing drawn over it. Empty when the object is inactive,
    // outside every panel, faded out, clipped away or off the screen.
    std::optional<Rect> VisibleArea(const Object& object) const;

    // The text field that takes what is typed; null for none.
    TextInput* Focus() const;

private:
    friend class Panel;
    friend class TextInput;

    // A pointer target as the last drawn frame showed it.
    struct ShownTarget {
        Ref<Object> object;
        Affine transform;
        Rect area;
        Rect clip;
    };

    void Enable(Panel& panel);
    void Disable(Panel& panel);
    // Keeps what the last drawn frame showed, before the panels first change after it. The object is on its way out.
    void KeepShown(const Object* leaving);
    // What a press at this point reaches.
    Object* PressedAt(Vec2 point);
    // What a press at this point reached in the last drawn frame.
    const Object* ShownAt(Vec2 point) const;

    // In the order in which they were enabled.
    std::vector<Panel*> panels;
    // Those of them that no drawn frame has shown yet.
    std::vector<const Panel*> unseen;
    // Topmost first; kept only while keepsShown.
    std::vector<ShownTarget> shown;
    std::vector<Panel*> shownPanels;
    bool keepsShown = false;
    Stacking stacking;
    Gesture gesture;
    Ref<TextInput> focus;
};
