#include "engine/ui/Gesture.h"

namespace {

// In interface units.
constexpr float DragThreshold = 10;

// Visits the object's enabled targets until one returns true. By index, since a visit may add components.
template <class Visitor>
PointerTarget* FindOn(const Object& object, Visitor visit)
{
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        auto* target = dynamic_cast<PointerTarget*>(object.Components()[i].get());
        if (target && target->IsActiveAndEnabled() && visit(*target))
            return target;
    }
    return nullptr;
}

template <class Visitor>
PointerTarget* FindUpwards(const Object* object, Visitor visit)
{
    for (; object; object = object->Parent())
        if (PointerTarget* found = FindOn(*object, visit))
            return found;
    return nullptr;
}

} // namespace

void Gesture::Press(Object* hit, Vec2 point)
{
    // A release can get lost, as when the window loses the focus.
    strayed = true;
    Release(nullptr);

    target = hit;
    start = last = point;
    strayed = false;
    if (!hit)
        return;
    FindUpwards(hit, [point](PointerTarget& each) { return each.OnPressWithin(point); });
    FindOn(*hit, [this](PointerTarget& each) {
        pressed.emplace_back(each);
        each.OnPress(true);
        return false;
    });
}

void Gesture::Move(Vec2 point)
{
    if (target && !strayed && glm::distance(point, start) > DragThreshold) {
        strayed = true;
        dragger = FindUpwards(target.Get(), [&](PointerTarget& each) { return each.OnDragStart(point - start); });
        if (dragger) {
            EndPress();
            pressed.clear();
        }
    }
    if (dragger && dragger->IsActiveAndEnabled())
        dragger->OnDrag(point, point - std::exchange(last, point));
}

void Gesture::Release(const Object* hit)
{
    // What moves away from under a resting pointer, as the buttons of an opening popup do, is still clicked.
    const bool clicked = !strayed || hit == target.Get();
    target = nullptr;
    if (const Ref<PointerTarget> ending = std::exchange(dragger, nullptr))
        ending->OnDragEnd();
    EndPress();
    for (const Ref<PointerTarget>& each : pressed)
        if (clicked && each && each->IsActiveAndEnabled())
            each->OnClick();
    pressed.clear();
}

void Gesture::TurnWheel(Object* hit, float notches)
{
    FindUpwards(hit, [notches](PointerTarget& each) { return each.OnWheel(notches); });
}

void Gesture::EndPress()
{
    for (const Ref<PointerTarget>& each : pressed)
        if (each)
            each->OnPress(false);
}
