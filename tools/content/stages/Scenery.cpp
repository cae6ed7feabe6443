/*
 * Fills a stage's lists of tiles from its map: first the floor and the air, then a wall or ground
 * for each cell, and last the rails along the route. Chance decides on variants and decoration,
 * but it is drawn from a hash of the seed, the purpose and the cell. The same map and seed
 * therefore give the same scenery on every build, whatever the order of the calls.
 */
#include "tools/content/stages/Scenery.h"

#include <fmt/format.h>

#include <algorithm>

namespace content {

namespace {

constexpr std::string_view WallCharacters = "#TD";
constexpr Cell FloorSize{4, 3};
constexpr int FloorVariants = 2;
constexpr int DecalVariants = 4;
// One cell in so many gets one.
constexpr int DecalRarity = 5;
constexpr int RippleRarity = 2;

class Scenery {
public:
    Scenery(const StageMap& map, std::string_view seed, StageInfoData& stage) : map(map), seed(seed), stage(stage) {}

    void LayFloor()
    {
        // One tile covers a block of 4 by 3 cells and is placed at its centre: the block at (4, 3)
        // gets its tile at (6, 4.5).
        for (const Cell cell : map.Cells())
            if (cell % FloorSize == Cell(0))
                Put(stage.BackTiles, Variant("Floor", FloorVariants, cell),
                    glm::vec2(cell) + glm::vec2(FloorSize) / 2.F);
        for (int y = 0; y < map.Height(); y += StageMap::PageHeight)
            Put(stage.EffectTiles, "Air", {StageMap::Width / 2.F, y + StageMap::PageHeight / 2.F});
    }

    void LayGround(Cell cell)
    {
        // Track that crosses water gets a pool and a deck over it. Water cells take no patch,
        // decal or prop, hence the early return.
        if (map.Is(cell, "~") || (map.Is(cell, TrackCharacters) && LiesIn(cell, "~"))) {
            Put(stage.BackTiles, "Pool", Middle(cell));
            if (!map.Is(cell, "~"))
                Put(stage.BackTiles, "Deck", Middle(cell));
            else if (Roll("Ripple", RippleRarity, cell) == 0)
                Put(stage.EffectTiles, "Ripple", Scattered(cell));
            return;
        }
        // A cell that is neither "," nor "." hides its ground, so its neighbours decide. A plain
        // "." never gets a patch.
        if (map.Is(cell, ",") || (!map.Is(cell, ".") && LiesIn(cell, ",")))
            Put(stage.BackTiles, "Patch", Middle(cell));
        if (map.Is(cell, ".,") && Roll("Scatter", DecalRarity, cell) == 0)
            Put(stage.BackTiles, Variant("Decal", DecalVariants, cell), Scattered(cell));
        // The digit names the prop: "3" gives "Prop3". The cast is needed because isdigit must not
        // be given a negative value.
        if (std::isdigit(static_cast<unsigned char>(map.At(cell))))
            Put(stage.WallTiles, fmt::format("Prop{}", map.At(cell)), Middle(cell));
    }

    void LayWall(Cell cell)
    {
        // A wall with more wall below it shows no face, so there is nowhere to put a torch or a
        // door.
        if (map.Is(cell + Down, WallCharacters)) {
            if (!map.Is(cell, "#"))
                map.Fail(cell, "a torch or a door needs open ground below it");
            Put(stage.WallTiles, "Wall", Middle(cell));
            if (Roll("Rubble", 2, cell) == 0)
                Put(stage.WallTiles, "Rubble", Scattered(cell));
            return;
        }
        Put(stage.WallTiles, "WallFace", Middle(cell));
        if (!map.Is(cell, "#"))
            Put(stage.WallTiles, map.Is(cell, "T") ? "Torch" : "Door", Middle(cell));
        else if (Roll("Hang", 2, cell) == 0)
            Put(stage.WallTiles, Variant("Ornament", 2, cell), Middle(cell));
    }

    void LayTrack(const Route& route)
    {
        const std::vector<Cell>& cells = route.cells;
        // Starts at 1 because each rail joins a cell to the one before.
        for (std::size_t index = 1; index < cells.size(); ++index) {
            LayRail(cells[index - 1], cells[index]);
            if (route.TurnsAt(index))
                Put(stage.EffectTiles, "Turntable", Middle(cells[index]));
        }
        // With a door above the end, the rails run on into it.
        if (map.Is(cells.back() + Up, "D"))
            LayRail(cells.back(), cells.back() + Up);
        Put(stage.EffectTiles, "Entrance", Middle(cells.front()));
        Put(stage.EffectTiles, "Exit", Middle(cells.back()));
    }

private:
    // A rail reaches from the middle of one cell to the middle of the next, so corners need no pieces of their own.
    void LayRail(Cell from, Cell to)
    {
        Put(stage.EffectTiles, from.y == to.y ? "RailAcross" : "RailUp", (Middle(from) + Middle(to)) / 2.F);
    }

    // The map cannot show the ground under a rail or a prop: it is that of the cells around it.
    bool LiesIn(Cell cell, std::string_view ground) const
    {
        // Two of the neighbours are enough, as with a straight rail that has water on both sides.
        return std::ranges::count_if(Directions, [&](Cell side) { return map.Is(cell + side, ground); }) >= 2;
    }

    // Gives 0 to sides - 1. Six hex digits are at most 16777215, which fits an int. The purpose
    // keeps the rolls for one cell apart, and renaming it changes the look of existing stages.
    int Roll(std::string_view purpose, int sides, Cell cell) const
    {
        const std::string hash = Hash(fmt::format("{} {} {} {}", seed, purpose, cell.x, cell.y));
        return std::stoi(hash.substr(0, 6), nullptr, 16) % sides;
    }

    // Variants count from 1: a hash that begins with "00000b" is 11, and with a count of 4 that
    // leaves 3 and gives variant 4.
    std::string Variant(std::string_view name, int count, Cell cell) const
    {
        return fmt::format("{}{}", name, 1 + Roll(name, count, cell));
    }

    // Up to an eighth of a unit off the cell's middle.
    glm::vec2 Scattered(Cell cell) const
    {
        return Middle(cell) + glm::vec2(Roll("x", 5, cell) - 2, Roll("y", 5, cell) - 2) / 16.F;
    }

    // Of two tiles that are sorted alike, the one further up lies behind.
    static void Put(std::vector<TileInfo>& tiles, std::string name, glm::vec2 at)
    {
        TileInfo& tile = tiles.emplace_back();
        tile.name = std::move(name);
        tile.x = at.x;
        tile.y = at.y;
        // Sorting goes by height on the map: a tile at 32 gets 0.5, one at 16 gets 0.25.
        tile.z = at.y / 64;
        tile.tag = "Tile";
    }

    const StageMap& map;
    std::string_view seed;
    StageInfoData& stage;
};

} // namespace

void LayScenery(const StageMap& map, const Route& route, std::string_view seed, StageInfoData& stage)
{
    Scenery scenery(map, seed, stage);
    scenery.LayFloor();
    // Track cells are not among the wall characters, so they get their ground here and their rails
    // afterwards.
    for (const Cell cell : map.Cells()) {
        if (map.Is(cell, WallCharacters))
            scenery.LayWall(cell);
        else
            scenery.LayGround(cell);
    }
    scenery.LayTrack(route);
}

} // namespace content
