#pragma once

// Places its object's active children in lines of equal cells. It does so when it starts and whenever it is asked to.

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"

#include <functional>

class Grid : public Component {
    COMPONENT(Grid, Component)

public:
    // Lines that run to the right, lines that run down, or each child to the cell that is nearest to it.
    enum class Arrangement { Horizontal, Vertical, CellSnap };
    // Child order, by name, from left to right, or from top to bottom.
    enum class Sorting { None, Alphabetic, Horizontal, Vertical };
    // Negative when the first goes before the second, 0 when they are equal.
    using Comparison = std::function<int(const Object&, const Object&)>;

    Arrangement arrangement = Arrangement::Horizontal;
    // Width and height.
    Vec2 cell{200};
    // 0 for no limit.
    int maxPerLine = 0;
    // The point of the block of cell centres that lies at the grid's position.
    Alignment pivot = Alignment::TopLeft();
    // Children spring to their cells instead of jumping.
    bool smooth = false;
    Sorting sorting = Sorting::None;
    // Takes the place of `sorting` when set.
    Comparison customSort;

    // The active children in the grid's order; equal ones keep their child order.
    std::vector<Object*> SortedChildren() const;
    void Reposition();
    // Before this frame is drawn.
    void RepositionLater() { pending = true; }

    void OnStart() override { Reposition(); }
    void OnLateUpdate() override;

protected:
    // The layout pass.
    virtual void Arrange(const std::vector<Object*>& children);

    // Where the child at that index of the order belongs, before the pivot is taken into account.
    Vec2 CellOf(const Object& child, int index) const;
    // What the pivot takes off every place, in a block of so many lines with so many cells each.
    Vec2 PivotOffset(int cellsPerLine, int lines) const;
    // At once or by a spring.
    void Place(Object& child, Vec2 position) const;

private:
    bool pending = false;
};

ENUM_NAMES(Grid::Arrangement, Horizontal, Vertical, CellSnap)
ENUM_NAMES(Grid::Sorting, None, Alphabetic, Horizontal, Vertical)
