/*
 * Compiles one sample stage, a map drawn in characters with a monster on it, and checks the data
 * that the game would load. Compiled builds the sample, opens the sealed result and parses it into
 * StageInfoData; BuildWith does the same build with one piece of text exchanged and gives the
 * errors. The tests follow the cart's track, the monsters' movements and timers, and the messages
 * for faulty maps.
 */
#include "engine/data/JsonFields.h"
#include "foundation/config/ClientSettings.h"
#include "foundation/seal/SealKey.h"
#include "run/stage/StageInfoData.h"
#include "tests/content/ContentFixture.h"

#include <fmt/format.h>

namespace {

// Its map is on lines 3 to 11, and its monster on line 15.
constexpr std::string_view Sample = R"(dungeon: cave
map: |
  ####T####D######  8
  .........E......  7
  ........H|......  6
  ...+-+...|..1...  5
  ...|.|..~|~.....  4
  .S-+-o...|......  3
  ...|.....|......  2
  ...+--o--+......  1
  ................  0
speed: 2
damage: 10
monsters:
  - {kind: Rat, at: [6, 1]}
)";

class Stages : public ContentFixture {
protected:
    // Builds the sample with one piece of its text replaced.
    std::string BuildWith(std::string_view from, std::string_view to)
    {
        // The dungeon's template needs a child for the tiles a stage places, or the build would
        // end with a missing template. Empty ones are enough here.
        std::string tiles = "children:\n";
        for (const std::string_view name :
             Split("Floor1 Floor2 Air Decal1 Decal2 Decal3 Decal4 Pool Ripple Deck Prop1 Wall Rubble WallFace Torch "
                   "Door Ornament1 Ornament2 RailAcross RailUp Turntable Entrance Exit objUi01 objUi02",
                   " "))
            tiles += fmt::format("  - {}: {{}}\n", name);
        // ReplaceAll changes each occurrence, so `from` must be a text that the sample holds once.
        // The sample itself stays as it is, so changes do not add up from case to case.
        return Build({{"templates/Map/cave.yaml", tiles},
                      {"templates/Map/AniMonster/Rat.yaml", "tag: Monster"},
                      {"stages/a.yaml", ReplaceAll(std::string(Sample), from, to)}});
    }

    StageInfoData Compiled(std::string_view movement = "at: [6, 1]")
    {
        // With the default argument the text is replaced by itself, which builds the sample
        // unchanged.
        EXPECT_EQ(BuildWith("at: [6, 1]", movement), "");
        const ClientSettings settings = ClientSettings::Load();
        const SealKey key(content::ReadFile(settings.certificate), settings.salt);
        return FromJson<StageInfoData>(
            Json::Parse(key.OpenFile(content::ReadFile(options.out / "content/a.bytes")).value()));
    }
};

// Lists the tiles whose names start with the prefix, in the order of the array, so the order of a
// track's points is compared too. An empty prefix takes them all.
std::string PlacesOf(const std::vector<TileInfo>& tiles, std::string_view prefix)
{
    std::string places;
    for (const TileInfo& tile : tiles)
        if (tile.name.starts_with(prefix))
            places += fmt::format("{} {},{}; ", tile.Key(), tile.x, tile.y);
    return places;
}

TEST_F(Stages, TheTrackIsFollowedThroughCornersAndCrossings)
{
    const StageInfoData stage = Compiled();

    // Places are the middles of tiles: the S at [1, 3] gives 1.5,3.5. The track runs right to the
    // stop at [5, 3], up, left along row 5 and down column 3. It crosses itself at [3, 3], where
    // it goes straight on and so gets no point; corners and stops do. Then it follows row 1 to the
    // right and climbs column 9 to the E.
    EXPECT_EQ(PlacesOf(stage.WayPoints, ""),
              "StartPoint 1.5,3.5; StopPoint 5.5,3.5; WayPoint 5.5,5.5; WayPoint 3.5,5.5; WayPoint 3.5,1.5; "
              "StopPoint 6.5,1.5; WayPoint 9.5,1.5; EndPoint 9.5,7.5; ");
    EXPECT_EQ(stage.WayPoints[1].tag, "StopPoint");
    EXPECT_EQ(PlacesOf(stage.HeroWayPoints.value(), ""), "HeroWayPoint 8.5,6.5; ");
    // At [9, 4] the track runs between two '~', and there a deck is laid beneath it.
    EXPECT_EQ(PlacesOf(stage.BackTiles, "Deck"), "Deck 9.5,4.5; ");
    // The rail goes on half a tile past the end point at 9.5,7.5, up to the edge of the top row.
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "RailUp 9.5,8;", PlacesOf(stage.EffectTiles, "Rail"));
    EXPECT_TRUE(Archive("content/android/cave").contains("Deck.template"));
}

TEST_F(Stages, MovementsBecomeLegs)
{
    // Each leg reads as offset from the starting place, @speed, >the leg to go on with, where null
    // means the next. A patrol returns through its middle points and then starts over at leg 0. A
    // jump is speed 9999 and applies to the leg that leads to its point. A path does not repeat.
    const std::pair<const char*, const char*> cases[] = {
        {"at: [6, 1]", "6.5,1.5: 0,0@1>null"},
        {"patrol: [[1, 1], [3, 1], [3, 2]]", "1.5,1.5: 2,0@2>null 2,1@2>null 2,0@2>null 0,0@2>0"},
        {"loop: [{at: [1, 1], speed: jump}, [5, 1]], speed: 3", "1.5,1.5: 4,0@3>null 0,0@9999>0"},
        {"patrol: [[1, 1], [5, 1]], ahead: 2.5", "4.5,1.5: -3,0@2>null 1,0@2>0"},
        {"patrol: [[1, 1], {at: [5, 1], wait: 0.5}]", "1.5,1.5: 4,0@2>null 3.98438,0@0.03125>null 0,0@2>0"},
        {"path: [[1, 1], [1, 4]]", "1.5,1.5: 0,0@2>null 0,3@2>null 0,3@2>null"}};
    for (const auto& [movement, expected] : cases) {
        // `ahead` counts seconds: 2.5 at speed 2 are 5 tiles, 4 out and 1 back, so the monster
        // starts at 4.5 with 3 tiles left to go. A wait is a tiny slow leg: 0.015625 tiles at
        // speed 0.03125 take the 0.5 seconds asked for.
        const MonsterInfo monster = Compiled(movement).Monsters.at(0);
        std::string text = fmt::format("{},{}:", monster.x, monster.y);
        for (const MoveElement& leg : monster.moveelementarray)
            text += fmt::format(" {:g},{:g}@{:g}>{}", leg.x, leg.y, leg.speed, leg.repeat);
        EXPECT_EQ(text, expected) << movement;
    }
}

TEST_F(Stages, TimersMeanWhatTheySay)
{
    const MonsterInfo monster = Compiled("at: [6, 1], delay: [1, 4], stay: 2, away: 5, damage: 7").Monsters.at(0);

    EXPECT_TRUE(monster.randomdelaytimeon && monster.respawnon);
    // The stored maximum is one less than the written one: 4 becomes 3. `stay` ends up in hideTime
    // and `away` in respawntime.
    EXPECT_EQ(std::tuple(monster.delaytimemin, monster.delaytimemax + 1, monster.hideTime, monster.respawntime),
              std::tuple(1, 4, 2, 5));
    // The monster's own damage goes before the stage's 10.
    EXPECT_EQ(monster.attackPoint, 7);
}

TEST_F(Stages, MistakesAreNamedByFileAndLine)
{
    const struct {
        const char *from, *to, *error;
    } cases[] = {{"dungeon: cave", "dungeon: pit", "a.yaml:1: there is no template 'Map/pit/Floor"},
                 {"  ................  0\n", "", "a.yaml:2: a map has 1 to 5 pages of 9 rows, not 8"},
                 {"..1...", "..1..", "a.yaml:6: a row has 16 characters"},
                 {"..1...", "..?...", "a.yaml:6: column 12 is none of"},
                 {".S-", "..-", "a.yaml:2: the map has no start"},
                 {"+--o--+", "+--o.-+", "a.yaml:10: [6, 1]: the track breaks off"},
                 {"...|.....|......  2", "...|.|...|......  2", "a.yaml:8: [5, 3]: the track forks"},
                 {"..1...", "..o...", "a.yaml:6: [12, 5]: the cart never comes"},
                 {".H|", "H.|", "a.yaml:5: [7, 6]: the cart cannot touch the hero"},
                 {".E......  7\n  ........H", "HE......  7\n  .........", "a.yaml:4: [8, 7]: the hero's head would be"},
                 {"H", ".", "a.yaml:2: the map has no hero"},
                 {"####T", "H###T", "a.yaml:3: [0, 8]: the 'H' would be hidden by the HUD"},
                 {"Rat", "Cat", "a.yaml:15: there is no template 'Map/AniMonster/Cat'"},
                 {"at: [6, 1]", "patrol: [[1, 1]]", "a.yaml:15: 'patrol' needs at least two points"},
                 {"at: [6, 1]", "loop: [[1, 1], [2, 1]], speed: 0", "a.yaml:15: a speed must be above 0"},
                 {"at: [6, 1]", "loop: [[1, 1], [2, 1]], speed: jump", "a.yaml:15: a round of nothing but jumps"},
                 {"at: [6, 1]", "at: [6, 12]", "a.yaml:15: [6, 12] is outside the map"}};
    for (const auto& [from, to, error] : cases)
        EXPECT_PRED_FORMAT2(testing::IsSubstring, error, BuildWith(from, to));
}

} // namespace
