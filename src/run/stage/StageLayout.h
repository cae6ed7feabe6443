#pragma once

// What the objects of a run agree on: the names and tags by which they find each other, the pages that the camera
// shows, and who is drawn in front of whom.

#include "engine/scene/Object.h"

#include <cmath>

namespace StageLayout {

constexpr const char* WorldRoot = "World_Root";
constexpr const char* MonsterRoot = "Monsters";
constexpr const char* PlayerTag = "Player";
constexpr const char* WayPointRootTag = "WayPointRoot";
constexpr const char* HeroWayPointRootTag = "HeroWayPointRoot";
constexpr const char* StopPointTag = "StopPoint";

constexpr int PageHeight = 9;
// A walker that comes closer than this to its target has arrived.
constexpr float ArrivalDistance = 0.1F;

// Page 0 reaches up to the height 9, page 1 up to 18, and so on.
inline int PageOf(float y)
{
    return static_cast<int>(std::ceil(y - 1)) / PageHeight;
}

// Who stands lower is drawn in front.
inline int SortingOrderAt(float y)
{
    const float tenths = y * 10;
    return -static_cast<int>(tenths + std::copysign(0.5F, tenths));
}

// The points of the scene's track, in order.
std::vector<Ref<Object>> TrackPoints();

// The scene's object of that name, which is made under the world's root if there is none.
Object& FindOrMakeHolder(std::string_view name);

} // namespace StageLayout
