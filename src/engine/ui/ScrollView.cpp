/*
 * Scrolls by moving its object's direct children. SetOffset alone changes the offset and shifts
 * the children by the difference. A drag moves the content at once, while wheel, glide and release
 * leave a goal or a velocity that OnAnimate works off frame by frame: coasting goes first, then
 * the glide to a goal or back from beyond an end. Limits are measured from the content's boxes
 * whenever they are needed, so rows may come and go.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Panel.h"
#include "engine/ui/SpringPosition.h"

#include <cmath>

DEFINE_COMPONENT(ScrollView, movement, padding, indicator, indicatorColor)

namespace {

constexpr float WheelStep = 90;
// The strengths of springs: gliding to a goal, coasting, coasting beyond an end, and following the pointer's speed.
constexpr float Glide = 13;
constexpr float Friction = 3.5F;
constexpr float OverrunFriction = 35;
constexpr float SpeedTracking = 25;
// Coasting ends below this speed, and only then can the pull back from beyond an end begin.
constexpr float RestSpeed = 15;
constexpr float RestDistance = 0.25F;
// How much of a drag beyond an end the content follows.
constexpr float OverrunShare = 0.35F;

constexpr float IndicatorWidth = 6;
constexpr float IndicatorMargin = 3;
constexpr float IndicatorEndMargin = 10;
constexpr float ShortestIndicator = 28;

// From local transforms, since a popup that is springing open has a world transform without an inverse.
Affine LocalTransform(const Object& object)
{
    return Affine::From(Vec2(object.LocalPosition()), object.LocalAngle(), object.LocalScale());
}

// Collects boxes in the view's space. A child without a size adds no box of its own, but its
// children are still searched.
void AddBoxesBelow(const Object& parent, const Affine& parentToView, std::optional<Rect>& bounds)
{
    const bool childrenAreCells = parent.Get<Grid>() != nullptr;
    for (const auto& child : parent.Children()) {
        if (!child->IsActiveSelf() || child->IsDoomed())
            continue;
        const Affine toView = parentToView * LocalTransform(*child);
        if (child->Size() != Vec2(0)) {
            const Rect box = toView.Apply(child->LocalBox());
            bounds = bounds ? bounds->Union(box) : box;
            // What sticks out of a cell, like a throbbing frame, must not make the ends of the list restless.
            if (childrenAreCells)
                continue;
        }
        // A nested scroll view counts by its own box only, as its content may be far larger than
        // what shows. The same goes for a clipping panel below.
        if (child->ChildCount() == 0 || child->Get<ScrollView>())
            continue;
        if (const Panel* panel = child->Get<Panel>(); !panel || !panel->Clips())
            AddBoxesBelow(*child, toView, bounds);
    }
}

// How far the rectangle reaches along the axis, at its near and its far side.
std::pair<float, float> Extent(const Rect& rect, Vec2 axis)
{
    // The horizontal axis points to the left, so a side from 0 to 100 becomes 0 and -100 and has
    // to be put in order.
    const float a = glm::dot(rect.min, axis);
    const float b = glm::dot(rect.max, axis);
    return {std::min(a, b), std::max(a, b)};
}

} // namespace

float ScrollView::OffsetOf(const Object& descendant) const
{
    // Carries the middle up, parent by parent, into the view's space. If it lies 300 below the
    // view's middle at offset 50, the answer is 350. The result is not held to the limits.
    Vec2 middle = descendant.LocalBox().Center();
    for (const Object* each = &descendant; each && each != &GetObject(); each = each->Parent())
        middle = LocalTransform(*each).Apply(middle);
    return offset + glm::dot(GetObject().LocalBox().Center() - middle, Axis());
}

void ScrollView::ResetPosition()
{
    JumpTo(Limits().start);
}

void ScrollView::JumpTo(float newOffset)
{
    // Without clearing both, the next OnAnimate would carry the content away from where it was
    // put.
    velocity = 0;
    goal.reset();
    SetOffset(Limits().Clamp(newOffset));
}

void ScrollView::GlideTo(float newOffset)
{
    velocity = 0;
    // Kept as given and clamped in each OnAnimate, so the glide's end follows content that grows
    // or shrinks on the way.
    goal = newOffset;
}

void ScrollView::DrawIndicator(DrawList& list) const
{
    if (!indicator)
        return;
    const Range limits = Limits();
    const float travel = limits.end - limits.start;
    if (travel <= 0)
        return;

    const Rect view = GetObject().LocalBox();
    const float viewLength = std::abs(glm::dot(view.Size(), Axis()));
    const float track = viewLength - 2 * IndicatorEndMargin;
    // The bar's share of the track is the view's share of the whole length. A view of 400 with 400
    // more to scroll has a track of 380 and a bar of 190, which starts 10 to 200 from the edge.
    const float length = std::max(ShortestIndicator, track * viewLength / (viewLength + travel));
    const float along = IndicatorEndMargin + (track - length) * (limits.Clamp(offset) - limits.start) / travel;

    const float across = IndicatorMargin + IndicatorWidth / 2;
    // A vertical bar runs down from the top at the right side, a horizontal one to the right from
    // the left at the bottom.
    const Vec2 head = IsVertical() ? view.max - Vec2(across, along) : view.min + Vec2(along, across);
    const Vec2 tail = head - Axis() * length;
    const Vec2 side = Vec2(Axis().y, Axis().x) * (IndicatorWidth / 2);
    const Vec2 bevel = Axis() * (IndicatorWidth / 3);
    const auto addBand = [&](Vec2 from, Vec2 fromSide, Vec2 to, Vec2 toSide) {
        const auto at = [this](Vec2 position) { return Vertex{position, Vec2(0), indicatorColor}; };
        list.AddQuad(nullptr, {at(from - fromSide), at(from + fromSide), at(to + toSide), at(to - toSide)});
    };
    // Three bands: the outer two narrow to 0.4 of the width over the last 2 units, which softens
    // the ends.
    addBand(head, side * 0.4F, head - bevel, side);
    addBand(head - bevel, side, tail + bevel, side);
    addBand(tail + bevel, side, tail, side * 0.4F);
}

void ScrollView::OnAnimate()
{
    const float seconds = Time::RealDelta();
    if (seconds <= 0)
        return;
    if (dragging) {
        // OnDrag has already moved the content; this only follows the speed for the release. While
        // the pointer rests, dragged stays 0 and the velocity dies away, so letting go after a
        // pause does not fling the content.
        velocity = Lerp(velocity, std::exchange(dragged, 0.0F) / seconds, SpringStep(SpeedTracking, seconds));
        return;
    }

    const Range limits = Limits();
    const bool beyond = std::abs(limits.Clamp(offset) - offset) > RestDistance;
    if (velocity != 0) {
        SetOffset(offset + velocity * seconds);
        velocity *= 1 - SpringStep(beyond ? OverrunFriction : Friction, seconds);
        if (std::abs(velocity) < RestSpeed)
            velocity = 0;
    } else if (goal || beyond) {
        // Without a goal this is the nearest limit, which brings back content that was pulled too
        // far.
        const float end = limits.Clamp(goal.value_or(offset));
        const bool arrived = std::abs(end - offset) <= RestDistance;
        SetOffset(arrived ? end : Lerp(offset, end, SpringStep(Glide, seconds)));
        // A return from beyond an end becomes a goal too. Otherwise it would stop within
        // RestDistance of the end, where beyond turns false, and miss the final snap.
        goal = arrived ? std::nullopt : std::optional(goal.value_or(end));
    }
}

void ScrollView::OnDisable()
{
    // A later OnDragEnd then finds no drag and tells no listener. A glide under way is finished at
    // once.
    dragging = false;
    velocity = 0;
    if (goal)
        JumpTo(*goal);
}

bool ScrollView::OnPressWithin(Vec2 /*point*/)
{
    // A press halts coasting but not a glide, and returning false lets the views further up hear
    // it as well.
    velocity = 0;
    return false;
}

bool ScrollView::OnWheel(float notches)
{
    const Range limits = Limits();
    // With nothing to scroll, the wheel is left to the objects above.
    if (limits.end <= limits.start)
        return false;
    if (!dragging) {
        // Steps build on the goal, not on where the content is, so quick turns add up: two notches
        // of -1 from offset 0 lead to 90 and then 180.
        GlideTo(limits.Clamp(goal.value_or(offset) - notches * WheelStep));
        onWheel(-notches);
    }
    return true;
}

bool ScrollView::OnDragStart(Vec2 distance)
{
    const Range limits = Limits();
    if (limits.end <= limits.start)
        return false;
    // A drag across the axis is left to a view further up that goes that way.
    if (IsVertical() != (std::abs(distance.y) >= std::abs(distance.x)))
        if (const Object* parent = GetObject().Parent())
            if (const auto* outer = parent->GetInParents<ScrollView>(); outer && outer->movement != movement)
                return false;

    dragging = true;
    dragged = 0;
    velocity = 0;
    goal.reset();
    return true;
}

void ScrollView::OnDrag(Vec2 point, Vec2 distance)
{
    if (!dragging)
        return;
    // The difference of two local points turns the movement into the view's units: at a scale of
    // 2, a movement of 10 is a step of 5.
    const float step = glm::dot(ToLocal(point) - ToLocal(point - distance), Axis());
    dragged += step;

    // Where the content would be if it followed the pointer freely, and from that where it is.
    const Range limits = Limits();
    // Undoes the slowing before adding the step. With the end at 100 and the offset at 107, the
    // free place is 100 + 7 / 0.35 = 120; a step of 10 makes it 130, and the content goes to
    // 110.5.
    const float free = limits.Clamp(offset) + (offset - limits.Clamp(offset)) / OverrunShare + step;
    SetOffset(Lerp(limits.Clamp(free), free, OverrunShare));
}

void ScrollView::OnDragEnd()
{
    // The velocity is left as it is, and OnAnimate goes on coasting with it.
    if (std::exchange(dragging, false))
        onRelease(velocity);
}

ScrollView::Range ScrollView::Limits() const
{
    std::optional<Rect> content;
    AddBoxesBelow(GetObject(), {}, content);
    if (!content)
        return {};

    const auto [viewLow, viewHigh] = Extent(GetObject().LocalBox(), Axis());
    const auto [low, high] = Extent(*content, Axis());
    // An overhang of 1 or less counts as none and gets no padding, so content that just about fits
    // does not scroll.
    const auto withPadding = [this](float overhang) { return overhang > 1 ? overhang + padding : 0; };
    // The boxes are measured where they are now, so the offset is taken out again. For a view from
    // -200 to 200 and content that reaches from 200 down to -500 at offset 0, the range is 0 to
    // 300 + 12 = 312, and it is the same at any other offset.
    return {-withPadding(high - offset - viewHigh), withPadding(viewLow - low + offset)};
}

void ScrollView::SetOffset(float value)
{
    // The exchange stores the new offset and yields the old one, so the children move only by what
    // has changed.
    const Vec2 shift = Axis() * (value - std::exchange(offset, value));
    for (const auto& child : GetObject().Children())
        child->SetLocalPosition(Vec2(child->LocalPosition()) + shift);
}
