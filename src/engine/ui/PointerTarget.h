#pragma once

// Makes its object's box catch the pointer. By itself it only shields what lies under it; derive from it to hear
// presses, clicks and drags. Every enabled target on the topmost object under the pointer hears them.

#include "engine/scene/Component.h"

class PointerTarget : public Component {
    COMPONENT(PointerTarget, Component)

public:
    virtual bool CatchesPointer() const { return IsEnabled(); }
    // In its object's space: the box, or the area of its widget when it has none.
    Rect HitArea() const;

    // Down, and then up or taken over by a drag.
    virtual void OnPress(bool /*isPressed*/) {}
    // Down and up with no drag between, after OnPress(false).
    virtual void OnClick() {}

    // These three go to the object that was hit and then to those above it; the first to return true is the last.
    // Points and movements are in interface units.
    virtual bool OnPressWithin(Vec2 /*point*/) { return false; }
    virtual bool OnWheel(float /*notches*/) { return false; }
    virtual bool OnDragStart(Vec2 /*movement*/) { return false; }
    // For the one that took the drag.
    virtual void OnDrag(Vec2 /*point*/, Vec2 /*movement*/) {}
    virtual void OnDragEnd() {}

protected:
    Vec2 ToLocal(Vec2 point) const { return GetObject().WorldTransform().Inverse().Apply(point); }

private:
    // How far beyond its box it still catches, for small things.
    float margin = 0;
};
