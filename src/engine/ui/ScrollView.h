#pragma once

// A window, its object's box, on content that is larger: it clips its children and moves them along one axis by drag,
// inertia and wheel. The content is whatever has a size below it, where a grid's cells count by their own boxes.
// Rows that are made at run time belong in a child, since a new child of its own would miss the scrolling so far.

#include "engine/data/Fields.h"
#include "engine/ui/PointerTarget.h"

class DrawList;

class ScrollView : public PointerTarget {
    COMPONENT(ScrollView, PointerTarget)

public:
    enum class Movement { Vertical, Horizontal };

    // The player has let go of it, at this speed in offset units a second.
    Listeners<float> onRelease;
    // The player has turned the wheel by so many notches towards the end.
    Listeners<float> onWheel;

    bool IsVertical() const { return movement == Movement::Vertical; }
    bool IsDragging() const { return dragging; }
    // Whether it is being dragged, coasting or gliding.
    bool IsMoving() const { return dragging || velocity != 0 || goal; }

    // How far the content has moved up or to the left from where the template has it.
    float Offset() const { return offset; }
    // The offset at which that descendant would be in the middle of the view.
    float OffsetOf(const Object& descendant) const;

    // Back to the content's start, at once.
    void ResetPosition();
    // These three go no further than the content does.
    void JumpTo(float newOffset);
    void MoveBy(float distance) { JumpTo(offset + distance); }
    void GlideTo(float newOffset);

    // A slim bar that tells which part of the content is in view.
    void DrawIndicator(DrawList& list) const;

    void OnAnimate() override;
    void OnDisable() override;
    bool OnPressWithin(Vec2 point) override;
    bool OnWheel(float notches) override;
    bool OnDragStart(Vec2 distance) override;
    void OnDrag(Vec2 point, Vec2 distance) override;
    void OnDragEnd() override;

private:
    struct Range {
        float start = 0;
        float end = 0;

        float Clamp(float value) const { return glm::clamp(value, start, end); }
    };

    Range Limits() const;
    // The direction, in its object's space, in which the content moves as the offset grows.
    Vec2 Axis() const { return IsVertical() ? Vec2(0, 1) : Vec2(-1, 0); }
    void SetOffset(float value);

    Movement movement = Movement::Vertical;
    // Room after the content's end.
    float padding = 12;
    bool indicator = true;
    Color indicatorColor{0.36F, 0.23F, 0.14F, 0.45F};

    float offset = 0;
    float velocity = 0;
    std::optional<float> goal;
    bool dragging = false;
    // How far the pointer has dragged since the last frame.
    float dragged = 0;
};

ENUM_NAMES(ScrollView::Movement, Vertical, Horizontal)
