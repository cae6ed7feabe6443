/*
 * Flattens the object trees under the panels into one list of pieces, sorted from back to front.
 * Build starts Collect at each panel that has no other above it. Collect passes its context by
 * value, so what Enter changes for one branch reaches the children but not the siblings. Each
 * piece keeps the context it was collected with, and the sort reads its depths from there.
 * ContextOf takes the same Enter steps along a single chain of parents and leaves the list alone.
 */
#include "engine/ui/Stacking.h"

#include "engine/render/Screen.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

// Several times quicker than dynamic_cast, and this runs for every component of the interface in every frame.
template <class T>
T* As(const std::unique_ptr<Component>& component)
{
    return component->Type().IsA(T::StaticType) ? static_cast<T*>(component.get()) : nullptr;
}

Stacking::Context Outermost()
{
    Stacking::Context context;
    context.clip = ScreenArea;
    // Starting from the least int lets panels of negative depth rise above it too, and so get a
    // number in Collect.
    context.panelDepth = std::numeric_limits<int>::min();
    return context;
}

bool IsOutermost(const Panel& panel)
{
    // The search begins at the parent, so that the panel does not find itself.
    const Object* parent = panel.GetObject().Parent();
    return !parent || !parent->GetInParents<Panel>();
}

void ApplyButton(const Button& button, Stacking::Context& context)
{
    context.button = &button;
    context.tint = context.tint * button.LookColor();
    if (const float scale = button.LookScale(); scale != 1) {
        const Vec2 middle = button.GetObject().WorldTransform().Apply(button.HitArea().Center());
        // The offset keeps the middle in place while the rest shrinks or grows around it: with the
        // middle at 100 and a scale of 0.9 it is 10, and 100 * 0.9 + 10 is 100 again.
        context.press = context.press * Affine::From(middle * (1 - scale), 0, Vec2(scale));
    }
}

// Adds what the object's own components do to it and its children. False when they hide it.
bool Enter(const Object& object, Stacking::Context& context)
{
    for (const auto& component : object.Components()) {
        if (const auto* widget = As<Widget>(component)) {
            context.tint.a *= widget->Alpha();
            context.depth += widget->Depth();
        } else if (const auto* button = As<Button>(component)) {
            ApplyButton(*button, context);
        } else if (As<ScrollView>(component)) {
            context.clip = context.clip.Intersection(object.WorldBox());
        } else if (const auto* panel = As<Panel>(component)) {
            if (!panel->IsEnabled())
                return false;
            context.tint.a *= panel->Alpha();
            // Widget depths add up on the way down, but a panel can only raise the panel depth: 5
            // inside 10 stays 10.
            context.panelDepth = std::max(context.panelDepth, panel->Depth());
            if (panel->Clips())
                context.clip = context.clip.Intersection(object.WorldBox());
        }
    }
    return true;
}

bool EnterFromTop(const Object& object, Stacking::Context& context)
{
    // Goes up to the root first and enters on the way back, so contexts build from the top down,
    // and a disabled panel above ends it.
    return (!object.Parent() || EnterFromTop(*object.Parent(), context)) && Enter(object, context);
}

} // namespace

std::span<const Stacking::Piece> Stacking::Build(std::span<Panel* const> panels)
{
    pieces.clear();
    panelCount = 0;
    for (const Panel* panel : panels)
        if (IsOutermost(*panel))
            Collect(panel->GetObject(), Outermost());

    const auto order = [](const Piece& piece) {
        return std::tie(piece.context.panelDepth, piece.context.panelNumber, piece.context.depth, piece.treeOrder);
    };
    // The tree order differs for each piece, so no two compare equal and the unstable sort still
    // has just one possible result.
    if (!std::ranges::is_sorted(pieces, {}, order))
        std::ranges::sort(pieces, {}, order);
    return pieces;
}

std::span<const Stacking::Piece> Stacking::BuildAsBefore(std::span<Panel* const> panels,
                                                         std::span<const Panel* const> leftOut, const Object* kept)
{
    this->leftOut = leftOut;
    this->kept = kept;
    // Collect reads both members during this call. They are reset afterwards, or the next plain
    // Build would leave out the same panels.
    Build(panels);
    this->leftOut = {};
    this->kept = nullptr;
    return pieces;
}

std::optional<Stacking::Context> Stacking::ContextOf(const Object& object)
{
    Context context = Outermost();
    // The panel number stays 0 here, because only Collect counts panels.
    return object.GetInParents<Panel>() && EnterFromTop(object, context) ? std::optional(context) : std::nullopt;
}

void Stacking::Collect(const Object& object, Context context)
{
    const int outerDepth = context.panelDepth;
    if (const Panel* panel = leftOut.empty() ? nullptr : object.Get<Panel>();
        (panel && std::ranges::count(leftOut, panel) > 0) || !Enter(object, context))
        return;
    // A panel that does not rise above the one around it is drawn in its place within that one.
    if (context.panelDepth > outerDepth)
        context.panelNumber = ++panelCount;

    ScrollView* view = nullptr;
    // Enter has already read the whole component list, so a renderer that stands before a button
    // in it still gets the button's tint.
    for (const auto& component : object.Components()) {
        if (As<Renderer>(component)) {
            if (component->IsEnabled())
                Add(*component, Role::Renderer, context);
        } else if (const auto* target = As<PointerTarget>(component)) {
            if (target->CatchesPointer())
                Add(*component, Role::Target, context);
            view = view ? view : As<ScrollView>(component);
        }
    }
    for (const auto& child : object.Children())
        if (child->IsActiveSelf() || (kept && kept->IsWithin(*child)))
            Collect(*child, context);
    // Added after the children, so that at equal depths its later tree order puts it in front of
    // them.
    if (view)
        Add(*view, Role::ScrollIndicator, context);
}

void Stacking::Add(Component& component, Role role, const Context& context)
{
    pieces.push_back({&component, role, context, pieces.size()});
}
