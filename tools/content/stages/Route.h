#pragma once

// The cart's way through a stage map: every cell of its track, in the order in which it is ridden.

#include "tools/content/stages/StageMap.h"

namespace content {

inline constexpr std::string_view TrackCharacters = "SE-|+o";

struct Route {
    // Follows the rails from the start to the end, straight on wherever it can. Fails where they break off or fork,
    // where they lead back down a page, and for rails that it never comes to.
    static Route Trace(const StageMap& map);

    bool TurnsAt(std::size_t index) const;
    // Whether the cart comes beside a cell before the run ends.
    bool Passes(Cell cell) const;

    std::vector<Cell> cells;
};

} // namespace content
