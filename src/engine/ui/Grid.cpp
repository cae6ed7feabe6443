/*
 * Lays out an object's children in cells. Reposition collects and sorts the live children, and
 * Arrange gives each a cell by its index, takes one pivot offset for the whole block off it and
 * hands the result to Place, which jumps or starts a spring. A request for later only sets a flag,
 * so several requests before OnLateUpdate cost one pass.
 */
#include "engine/ui/Grid.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/SpringPosition.h"

#include <algorithm>
#include <cmath>

DEFINE_COMPONENT(Grid, arrangement, cell, maxPerLine, pivot, smooth, sorting)

namespace {

constexpr float SpringStrength = 15;
constexpr float SquaredRestDistance = 0.0001F;

// A step of 0 or less leaves the value alone, which also keeps the division sound. With a step of
// 200, 290 becomes 200 and 310 becomes 400.
float Snapped(float value, float step)
{
    return step > 0 ? std::nearbyint(value / step) * step : value;
}

} // namespace

std::vector<Object*> Grid::SortedChildren() const
{
    std::vector<Object*> children;
    for (const auto& child : GetObject().Children())
        if (child->IsActiveSelf() && !child->IsDoomed())
            children.push_back(child.get());

    // The sort has to be stable: with Sorting::None every pair counts as equal, and the children
    // stay in tree order.
    std::ranges::stable_sort(children, [this](const Object* a, const Object* b) {
        if (customSort)
            return customSort(*a, *b) < 0;
        switch (sorting) {
        case Sorting::Alphabetic: return a->Name() < b->Name();
        case Sorting::Horizontal: return a->LocalPosition().x < b->LocalPosition().x;
        case Sorting::Vertical: return a->LocalPosition().y > b->LocalPosition().y;
        case Sorting::None: break;
        }
        return false;
    });
    return children;
}

void Grid::Reposition()
{
    // Cleared before the pass, so that a request made during Arrange still counts for the next
    // OnLateUpdate.
    pending = false;
    Arrange(SortedChildren());
}

void Grid::OnLateUpdate()
{
    if (pending)
        Reposition();
}

void Grid::Arrange(const std::vector<Object*>& children)
{
    const int count = static_cast<int>(children.size());
    if (count == 0)
        return;
    // Ten children with at most 4 per line make (10 + 3) / 4 = 3 lines. Without a limit perLine is
    // the count itself, which the return above keeps from being 0 as a divisor.
    const int perLine = maxPerLine > 0 ? std::min(count, maxPerLine) : count;
    // Snapped children are where they were put; an offset would move them further with every pass.
    const Vec2 offset =
        arrangement == Arrangement::CellSnap ? Vec2(0) : PivotOffset(perLine, (count + perLine - 1) / perLine);
    for (int index = 0; Object * child : children)
        Place(*child, CellOf(*child, index++) - offset);
}

Vec2 Grid::CellOf(const Object& child, int index) const
{
    if (arrangement == Arrangement::CellSnap)
        return {Snapped(child.LocalPosition().x, cell.x), Snapped(child.LocalPosition().y, cell.y)};
    const int line = maxPerLine > 0 ? index / maxPerLine : 0;
    const int inLine = index - line * maxPerLine;
    return cell * (arrangement == Arrangement::Horizontal ? Vec2(inLine, -line) : Vec2(line, -inLine));
}

Vec2 Grid::PivotOffset(int cellsPerLine, int lines) const
{
    const Vec2 counts = arrangement == Arrangement::Horizontal ? Vec2(cellsPerLine, lines) : Vec2(lines, cellsPerLine);
    // Less one, because the block is measured between cell centres: 4 cells of 200 span 600.
    return (counts - 1.0F) * cell * (pivot.fractions - Alignment::TopLeft().fractions);
}

void Grid::Place(Object& child, Vec2 position) const
{
    const Vec2 way = position - Vec2(child.LocalPosition());
    if (smooth && child.IsActive() && glm::dot(way, way) >= SquaredRestDistance) {
        SpringPosition::Begin(child, position, SpringStrength);
        return;
    }
    // A spring from an earlier pass is switched off before the child is put in place directly.
    if (auto* spring = child.Get<SpringPosition>())
        spring->SetEnabled(false);
    child.SetLocalPosition(position);
}
