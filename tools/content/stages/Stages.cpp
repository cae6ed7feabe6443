/*
 * Turns the YAML stage sources into sealed JSON for download. Compile reads the map, traces the
 * route and fills one StageInfoData with way points, hero, tiles and monsters, in that order.
 * Mistakes are reported at the place in the source that caused them, such as a map cell, the
 * dungeon's name or a monster's entry. FindStageProblem comes last because it judges the filled
 * stage.
 */
#include "engine/data/JsonFields.h"
#include "run/stage/StageProblem.h"
#include "tools/content/Steps.h"
#include "tools/content/stages/Monsters.h"
#include "tools/content/stages/Scenery.h"

#include <fmt/format.h>

namespace content {

namespace {

// The dungeon whose stages have the chaser in place of a hero.
constexpr std::string_view Tomb = "tomb";

void AddPoint(std::vector<WayPointInfo>& points, Cell cell, const std::string& tag)
{
    WayPointInfo& point = points.emplace_back();
    // The number is the point's place in its own list, counted from 0: a stop that is third in the
    // list becomes "StopPoint 2".
    point.name = fmt::format("{} {}", tag, points.size() - 1);
    point.x = Middle(cell).x;
    point.y = Middle(cell).y;
    point.tag = tag;
}

void AddWayPoints(const StageMap& map, const Route& route, StageInfoData& stage)
{
    // Points follow the order of the route. A stop on a turn yields one StopPoint, since the turn
    // is asked about last, and a plain cell on a straight yields nothing.
    for (std::size_t index = 0; index < route.cells.size(); ++index) {
        const Cell cell = route.cells[index];
        if (map.Is(cell, "SE"))
            AddPoint(stage.WayPoints, cell, map.Is(cell, "S") ? "StartPoint" : "EndPoint");
        else if (map.Is(cell, "o"))
            AddPoint(stage.WayPoints, cell, "StopPoint");
        else if (route.TurnsAt(index))
            AddPoint(stage.WayPoints, cell, "WayPoint");
    }
}

// Rows 7 and 8 of a page are refused: y = 16 fails, because 16 % 9 is 7, while y = 15 gives 6 and
// passes.
void AddHero(const StageMap& map, const Route& route, StageInfoData& stage)
{
    const Cell hero = map.Only('H', "hero");
    if (!route.Passes(hero))
        map.Fail(hero, "the cart cannot touch the hero: it must come beside him before the end");
    // He reaches through the row above his own, and the top row is the HUD's.
    if (hero.y % StageMap::PageHeight >= StageMap::PageHeight - 2)
        map.Fail(hero, "the hero's head would be among the HUD at the top of the page");
    if (!stage.HeroWayPoints)
        stage.HeroWayPoints.emplace();
    AddPoint(*stage.HeroWayPoints, hero, "HeroWayPoint");
}

// The timer and the navigation bar, the pause button and the move control.
bool IsUnderHud(Cell cell)
{
    // Only the row within the page counts, as the HUD covers the same cells on every page: y = 17
    // is row 8, the top one.
    const int row = cell.y % StageMap::PageHeight;
    return (row == 8 && (cell.x <= 2 || (cell.x >= 5 && cell.x <= 10))) || (row >= 7 && cell.x == 15) ||
           (row <= 1 && cell.x >= 14);
}

void RequireTemplate(const Build& build, std::string_view package, std::string_view name, const Yaml& where)
{
    if (const std::string path = fmt::format("Map/{}/{}", package, name); !build.mapTemplates.contains(path))
        where.Fail(fmt::format("there is no template '{}'", path));
}

StageInfoData Compile(const Build& build, const Path& source)
{
    const Yaml document = Yaml::Load(source);
    document.AllowOnly({"dungeon", "map", "speed", "damage", "monsters"});
    const Yaml& dungeon = document.At("dungeon");
    const StageMap map(document.At("map"));
    const Route route = Route::Trace(map);
    for (const Cell cell : map.CellsOf("SEoH"))
        if (IsUnderHud(cell))
            map.Fail(cell, fmt::format("the '{}' would be hidden by the HUD", map.At(cell)));

    StageInfoData stage;
    stage.DungeonAsset = dungeon.Text();
    AddWayPoints(map, route, stage);
    if (dungeon.Text() != Tomb)
        AddHero(map, route, stage);

    // The file's stem is the seed, so renaming a source may change the variants it gets.
    LayScenery(map, route, source.stem().string(), stage);
    for (const auto* tiles : {&stage.BackTiles, &stage.WallTiles, &stage.EffectTiles})
        for (const TileInfo& tile : *tiles)
            RequireTemplate(build, dungeon.Text(), tile.name, dungeon);
    for (const std::string_view marker : {"objUi01", "objUi02"})
        RequireTemplate(build, dungeon.Text(), marker, dungeon);

    // Each entry adds one monster, so an index into stage.Monsters is also one into this list, and
    // a problem can be reported at the entry it belongs to.
    const std::vector<Yaml>& monsters = document.At("monsters").Items();
    for (const Yaml& entry : monsters) {
        stage.Monsters.push_back(ReadMonster(entry, document, map));
        RequireTemplate(build, "AniMonster", stage.Monsters.back().name, entry);
    }

    if (const std::optional<StageProblem> problem = FindStageProblem(stage))
        (problem->monster ? monsters[*problem->monster] : document.At("map")).Fail(problem->text);
    return stage;
}

} // namespace

void BuildStages(Build& build)
{
    build.ForEach(build.Sources("stages", ".yaml"), [&](const Path& source) {
        const std::string text = ToJson(Compile(build, source)).Dump();
        build.output.AddDownload({source.filename().replace_extension(".bytes"), build.key.SealFile(text)}, {source});
    });
}

} // namespace content
