/*
 * Orders the enabled panels through Stacking, draws the pieces from back to front and searches the
 * same order from front to back for what a point hits. Pointer events go to the gesture and the
 * remaining events to the focused text field. When a panel comes or goes, the targets of the last
 * drawn frame are kept first, and until FrameShown a press counts only where the old and the new
 * order agree on the object.
 */
#include "engine/ui/Interface.h"

#include "engine/core/ApplicationState.h"
#include "engine/platform/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"

#include <algorithm>
#include <ranges>

namespace {

constexpr float FaintestAlpha = 1.0F / 255;

// The role tells what the component is, so it has to be checked before either cast.
void DrawPiece(DrawList& list, const Stacking::Piece& piece)
{
    const Stacking::Context& context = piece.context;
    const DrawList::Scope scope(list);
    list.Clip(context.clip);
    list.MultiplyColor(context.tint);
    const Affine transform = context.press * piece.component->GetObject().WorldTransform();
    list.SetTransform(transform);

    if (piece.role == Stacking::Role::ScrollIndicator)
        return static_cast<ScrollView*>(piece.component)->DrawIndicator(list);
    // A button's current look replaces the frame of its target sprite only; other pieces within
    // the same button render as usual.
    const SpriteFrame* look = context.button ? context.button->LookSprite() : nullptr;
    if (look && context.button->TargetSprite() == piece.component)
        context.button->TargetSprite()->DrawFrame(list, *look);
    else
        static_cast<Renderer*>(piece.component)->Render(list, transform);
}

// The point is taken into the target's own space, so a turned or scaled box is tested by its true
// shape. A box that is scaled to nothing is ruled out first, since its transform has no inverse.
bool IsUnder(const PointerTarget& target, Vec2 point)
{
    const Affine& transform = target.GetObject().WorldTransform();
    const Rect area = target.HitArea();
    return !transform.Apply(area).IsEmpty() && area.Contains(transform.Inverse().Apply(point));
}

} // namespace

Interface::Interface()
{
    // The callback holds a bare pointer to this object, which must therefore stay in place for as
    // long as the overlay may be drawn.
    Graphics::Instance().SetOverlay([this](DrawList& list) { Draw(list); });
}

Interface& Interface::Instance()
{
    return ApplicationState::Get<Interface>();
}

void Interface::HandleInput()
{
    for (const InputEvent& event : Input::Instance().Events()) {
        switch (event.type) {
        case InputEvent::Type::PointerDown: {
            // The hit is found before the blur, so nothing that the blur changes can alter it. A
            // press on the focused field's own object keeps the focus; one on anything else, or on
            // nothing, ends it.
            Object* hit = PressedAt(event.position);
            if (focus && hit != &focus->GetObject())
                focus->Blur();
            gesture.Press(hit, event.position);
            break;
        }
        case InputEvent::Type::PointerMove: gesture.Move(event.position); break;
        case InputEvent::Type::PointerUp:
            // The way to the point of release counts as movement before the release itself is
            // told.
            gesture.Move(event.position);
            gesture.Release(PressedAt(event.position));
            break;
        case InputEvent::Type::Wheel:
            Gesture::TurnWheel(PressedAt(Input::Instance().PointerPosition()), event.wheel);
            break;
        default:
            if (focus)
                focus->Edit(event);
        }
    }
}

void Interface::Draw(DrawList& list)
{
    for (const Stacking::Piece& piece : stacking.Build(panels))
        if (piece.role != Stacking::Role::Target && piece.context.tint.a >= FaintestAlpha &&
            !piece.context.clip.IsEmpty())
            DrawPiece(list, piece);
}

Object* Interface::HitTest(Vec2 point)
{
    // Built forwards for drawing, so the last piece is on top and the first match from the back
    // wins.
    for (const Stacking::Piece& piece : stacking.Build(panels) | std::views::reverse)
        if (piece.role == Stacking::Role::Target && piece.context.clip.Contains(point) &&
            IsUnder(*static_cast<PointerTarget*>(piece.component), point))
            return &piece.component->GetObject();
    return nullptr;
}

bool Interface::IsSeen(const Object& object)
{
    // Compares the object kept for the middle with the one that is there now, not with the object
    // asked about. It is also true when no panel has changed since the last frame, or when the
    // object has no visible area.
    const auto area = VisibleArea(object);
    return !keepsShown || !area || ShownAt(area->Center()) == HitTest(area->Center());
}

void Interface::FrameShown()
{
    unseen.clear();
    keepsShown = false;
}

void Interface::Enable(Panel& panel)
{
    // Marked as unseen before the snapshot, which is told of such panels, and added to the panels
    // only after it.
    unseen.push_back(&panel);
    KeepShown(nullptr);
    panels.push_back(&panel);
}

void Interface::Disable(Panel& panel)
{
    // The snapshot comes first, while the panel is still listed; otherwise what the player saw of
    // it would be lost.
    KeepShown(&panel.GetObject());
    std::erase(unseen, &panel);
    std::erase(panels, &panel);
}

void Interface::KeepShown(const Object* leaving)
{
    // Only the first change after a frame takes the snapshot. A later one would record an order
    // that was never drawn.
    if (std::exchange(keepsShown, true))
        return;
    shownPanels.clear();
    for (Panel* panel : panels)
        if (std::ranges::count(unseen, panel) == 0)
            shownPanels.push_back(panel);
    shown.clear();
    for (const Stacking::Piece& piece : stacking.BuildAsBefore(shownPanels, unseen, leaving) | std::views::reverse) {
        if (piece.role != Stacking::Role::Target)
            continue;
        Object& object = piece.component->GetObject();
        const Rect area = static_cast<const PointerTarget*>(piece.component)->HitArea();
        // Transform, area and clip are stored as they are now, so later movement does not change
        // what was shown.
        shown.push_back({object, object.WorldTransform(), area, piece.context.clip});
    }
}

Object* Interface::PressedAt(Vec2 point)
{
    Object* hit = HitTest(point);
    // If a popup has opened over a button, the popup is hit now but the button was shown, so the
    // press reaches nothing. After a popup closes it is the other way round, with the same result.
    return !keepsShown || ShownAt(point) == hit ? hit : nullptr;
}

const Object* Interface::ShownAt(Vec2 point) const
{
    for (const ShownTarget& target : shown)
        if (target.clip.Contains(point) && !target.transform.Apply(target.area).IsEmpty() &&
            target.area.Contains(target.transform.Inverse().Apply(point)))
            return target.object.Get();
    return nullptr;
}

std::optional<Rect> Interface::VisibleArea(const Object& object) const
{
    const auto context = object.IsActive() ? Stacking::ContextOf(object) : std::nullopt;
    if (!context || context->tint.a < FaintestAlpha)
        return std::nullopt;
    // An object without a size, such as a group, is a point.
    const Rect area = object.WorldTransform().Apply(AreaOf(object)).Intersection(context->clip);
    // Equal sides pass, which keeps a point. An intersection whose minimum lies beyond its maximum
    // has nothing in view.
    return area.min.x <= area.max.x && area.min.y <= area.max.y ? std::optional(area) : std::nullopt;
}

TextInput* Interface::Focus() const
{
    return focus.Get();
}
