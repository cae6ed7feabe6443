/*
 * Follows the track from the start cell to the end cell, one step at a time, and collects the
 * cells on the way. NextDirection picks each step from the ways that Connects allows; afterwards
 * every piece of track on the map must have been reached.
 */
#include "tools/content/stages/Route.h"

#include <algorithm>

namespace content {

namespace {

// Both cells must be open along the direction: "-" only sideways, "|" only up and down, the other
// characters both ways.
bool Connects(const StageMap& map, Cell from, Cell direction)
{
    const std::string_view open = direction.x != 0 ? "SE+o-" : "SE+o|";
    return map.Is(from, open) && map.Is(from + direction, open);
}

// Never turns back. Straight on wins, even where side ways branch off; otherwise exactly one way
// must be left. At the start the heading is zero, so the start needs a single way out.
Cell NextDirection(const StageMap& map, Cell cell, Cell heading)
{
    std::vector<Cell> ways;
    for (const Cell direction : Directions)
        if (direction != -heading && Connects(map, cell, direction))
            ways.push_back(direction);
    if (std::ranges::find(ways, heading) != ways.end())
        return heading;
    if (ways.size() != 1)
        map.Fail(cell, ways.empty() ? "the track breaks off" : "the track forks");
    return ways.front();
}

} // namespace

Route Route::Trace(const StageMap& map)
{
    const Cell end = map.Only('E', "end");
    const std::vector<Cell> rails = map.CellsOf(TrackCharacters);

    Route route{{map.Only('S', "start")}};
    for (Cell cell = route.cells.front(), heading(0); cell != end; route.cells.push_back(cell)) {
        heading = NextDirection(map, cell, heading);
        // The camera only scrolls upwards.
        if (heading == Down && cell.y % StageMap::PageHeight == 0)
            map.Fail(cell, "the track goes back down to an earlier page");
        cell += heading;
        // The new cell is not in the list yet, so this fails on the third visit. A track may thus
        // cross itself once at a cell, and one that runs in a circle still ends the loop.
        if (std::ranges::count(route.cells, cell) > 1)
            map.Fail(cell, "the track runs in a circle");
    }

    for (const Cell rail : rails)
        if (std::ranges::find(route.cells, rail) == route.cells.end())
            map.Fail(rail, "the cart never comes to this piece of track");
    return route;
}

bool Route::TurnsAt(std::size_t index) const
{
    // The first and last cells have no neighbour on one side and never count as turns.
    return index > 0 && index + 1 < cells.size() && cells[index] - cells[index - 1] != cells[index + 1] - cells[index];
}

bool Route::Passes(Cell cell) const
{
    // Diagonal neighbours and the track's own cells count as well. The end cell is left out, and
    // the list must not be empty.
    return std::any_of(cells.begin(), cells.end() - 1,
                       [&](Cell rail) { return std::abs(rail.x - cell.x) <= 1 && std::abs(rail.y - cell.y) <= 1; });
}

} // namespace content
