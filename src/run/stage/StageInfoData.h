#pragma once

// The records of a stage file, which is one JSON object with these members. They are plain values that need no running
// application, so that the content tool writes exactly what the game reads. Positions are in world units.

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/data/Fields.h"

#include <optional>
#include <string>
#include <vector>

// Something that stands at a place of the stage.
struct PlacedInfo {
    // The name up to its first blank, which chooses the template.
    std::string Key() const { return name.substr(0, name.find(' ')); }
    Vec3 Position() const { return {x, y, z}; }

    std::string name;
    float x = 0;
    float y = 0;
    float z = 0;
    FIELDS(name, x, y, z)
};

struct TileInfo : PlacedInfo {
    std::string tag;
    FIELDS_WITH_BASE(PlacedInfo, tag)
};

// A point of the track and a point for the hero have a tile's members.
using WayPointInfo = TileInfo;
using HeroWayPointInfo = TileInfo;

// One leg of a monster's path.
struct MoveElement {
    // A leg this fast is not walked: the monster is at its end at once.
    static constexpr float JumpSpeed = 9999;
    static constexpr std::string_view NoRepeat = "null";

    Vec2 Offset() const { return {x, y}; }
    // The leg that follows this one, if that is not simply the next.
    std::optional<std::size_t> RepeatIndex() const { return ParseNumber<std::size_t>(repeat); }

    // Where it ends, from the monster's start.
    float x = 0;
    float y = 0;
    float speed = 0;
    std::string repeat;
    FIELDS(x, y, speed, repeat)
};

struct MonsterInfo : PlacedInfo {
    float delayTime = 0;
    float hideTime = 0; // 0: it never hides
    float delaytimemin = 0;
    float delaytimemax = 0;
    float respawntime = 0;
    int attackPoint = 0;
    bool drawLine = false;
    bool drawStopPoint = false;
    bool randomdelaytimeon = false;
    bool respawnon = false;
    std::vector<MoveElement> moveelementarray;
    FIELDS_WITH_BASE(PlacedInfo, delayTime, hideTime, delaytimemin, delaytimemax, respawntime, attackPoint, drawLine,
                     drawStopPoint, randomdelaytimeon, respawnon, moveelementarray)
};

struct StageInfoData {
    // The package of its tiles and track markers.
    std::string DungeonAsset;
    std::vector<TileInfo> BackTiles;
    std::vector<TileInfo> WallTiles;
    std::vector<TileInfo> EffectTiles;
    std::vector<MonsterInfo> Monsters;
    // The track, from its start to its end.
    std::vector<WayPointInfo> WayPoints;
    // Null in the file keeps the points that the scene has.
    std::optional<std::vector<HeroWayPointInfo>> HeroWayPoints{std::in_place};
    FIELDS(DungeonAsset, BackTiles, WallTiles, EffectTiles, Monsters, WayPoints, HeroWayPoints)
};
