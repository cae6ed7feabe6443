/*
 * With `snap`, OnStart connects the view's release to Settle and its wheel to Turn. Both pick a
 * child through Nearest and glide to it with CenterOn, which records it in `centered` as the
 * starting point for the next choice.
 */
#include "engine/ui/CenterOnChild.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/ScrollView.h"

#include <cmath>

DEFINE_COMPONENT(CenterOnChild, snap)

namespace {
// A release at least this fast turns the page, however short the drag was.
constexpr float FlickSpeed = 300;
// So does a drag at least this long, however slow.
constexpr float TurnDistance = 160;
} // namespace

void CenterOnChild::CenterOn(Object& child)
{
    if (ScrollView* view = View())
        view->GlideTo(view->OffsetOf(child));
    centered = child;
}

void CenterOnChild::CenterAtOnce(Object& child)
{
    if (ScrollView* view = View())
        view->JumpTo(view->OffsetOf(child));
    centered = child;
}

void CenterOnChild::OnStart()
{
    if (ScrollView* view = View(); view && snap) {
        view->onRelease.Add(Bind(&CenterOnChild::Settle));
        view->onWheel.Add(Bind(&CenterOnChild::Turn));
    }
}

ScrollView* CenterOnChild::View() const
{
    return GetObject().GetInParents<ScrollView>();
}

Object* CenterOnChild::Nearest(float offset, float direction) const
{
    const ScrollView& view = *View();
    Object* nearest = nullptr;
    float least = 0;
    for (const auto& child : GetObject().Children()) {
        const float way = view.OffsetOf(*child) - offset;
        // Only the sign of `direction` counts: from offset 100 with -50, a child at 0 gives -100 *
        // -50 > 0 and stays, while one at 300 is skipped.
        if (!child->IsActiveSelf() || (direction != 0 && way * direction <= 0))
            continue;
        if (!nearest || std::abs(way) < least) {
            nearest = child.get();
            least = std::abs(way);
        }
    }
    return nearest;
}

void CenterOnChild::Settle(float speed)
{
    const float offset = View()->Offset();
    const float dragged = centered && centered->Parent() == &GetObject() ? offset - View()->OffsetOf(*centered) : 0;
    Object* child = nullptr;
    // Speed decides first. A long drag turns the page only while the old child is still nearest;
    // past that point, plain Nearest has already moved on. It also serves when no child lies
    // further that way.
    if (std::abs(speed) >= FlickSpeed)
        child = Nearest(offset, speed);
    else if (std::abs(dragged) >= TurnDistance && Nearest(offset) == centered.Get())
        child = Nearest(offset, dragged);
    if (!child)
        child = Nearest(offset);
    if (child)
        CenterOn(*child);
}

void CenterOnChild::Turn(float notches)
{
    const bool known = centered && centered->IsActive() && centered->Parent() == &GetObject();
    // Starts from the chosen child, not the present offset, so that quick notches during a glide
    // each advance one child.
    if (Object* current = known ? centered.Get() : Nearest(View()->Offset())) {
        Object* next = Nearest(View()->OffsetOf(*current), notches);
        CenterOn(next ? *next : *current);
    }
}
