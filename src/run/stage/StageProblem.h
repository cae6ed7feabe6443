#pragma once

// Whether a stage can be played. The game asks before it builds a stage and the content tool before it writes one,
// which is why this needs no library.

#include "run/stage/StageInfoData.h"

#include <algorithm>
#include <cmath>

struct StageProblem {
    std::string text;
    // The index of the monster that is at fault, if one is.
    std::optional<std::size_t> monster;
};

// The run counts pages, drawing orders and a path's dots in whole numbers, and makes an object for each dot.
inline bool IsWithinReach(Vec2 place)
{
    constexpr float Reach = 1000;
    return std::abs(place.x) <= Reach && std::abs(place.y) <= Reach;
}

// The first of the things that is not, or null.
template <class Thing>
const PlacedInfo* FindOutOfReach(const std::vector<Thing>& things)
{
    const auto found = std::ranges::find_if(things, [](const Thing& each) { return !IsWithinReach({each.x, each.y}); });
    return found == things.end() ? nullptr : &*found;
}

// What is wrong with a monster's path; empty if nothing is.
inline std::string FindPathProblem(const std::vector<MoveElement>& legs)
{
    if (legs.empty())
        return "has no legs";
    for (const MoveElement& leg : legs) {
        if (!(leg.speed > 0))
            return "has a leg whose speed is not above 0";
        if (!IsWithinReach(leg.Offset()))
            return "has a leg that ends far outside the stage";
        if (leg.repeat != MoveElement::NoRepeat && leg.RepeatIndex().value_or(legs.size()) >= legs.size())
            return "repeats from \"" + leg.repeat + "\", which is not one of its legs";
    }
    return {};
}

// The first thing that makes the stage unplayable.
inline std::optional<StageProblem> FindStageProblem(const StageInfoData& stage)
{
    if (stage.WayPoints.size() < 2)
        return StageProblem{"the stage has no track", std::nullopt};
    for (const PlacedInfo* stray :
         {FindOutOfReach(stage.BackTiles), FindOutOfReach(stage.WallTiles), FindOutOfReach(stage.EffectTiles),
          FindOutOfReach(stage.Monsters), FindOutOfReach(stage.WayPoints),
          stage.HeroWayPoints ? FindOutOfReach(*stage.HeroWayPoints) : nullptr})
        if (stray)
            return StageProblem{stray->name + " is far outside the stage", std::nullopt};
    for (std::size_t i = 0; i < stage.Monsters.size(); ++i)
        if (const std::string problem = FindPathProblem(stage.Monsters[i].moveelementarray); !problem.empty())
            return StageProblem{"the monster " + stage.Monsters[i].name + " " + problem, i};
    return std::nullopt;
}
