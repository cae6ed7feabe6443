#pragma once

#include "engine/ui/Grid.h"
#include "foundation/resources/MVResource.h"

// Parks the grid's rows, makes one from the template for each entry, and lays them out. `fill` is given each row's
// component and its entry: `RefillGrid<PostSlot>(*grid, Path, posts, [](PostSlot& slot, const auto& post) { ... })`.
template <class Row, class Entries, class Fill>
void RefillGrid(Grid& grid, std::string_view path, Entries&& entries, Fill fill)
{
    MVResource::DestroyChildren(grid.GetObject());
    for (auto&& entry : entries)
        if (Row* row = MVResource::Instantiate<Row>(&grid.GetObject(), path))
            fill(*row, entry);
    grid.Reposition();
}
