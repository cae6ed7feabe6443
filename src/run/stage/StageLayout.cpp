/*
 * Gives access to scene objects by tag or name: the track is the tagged root's children in child
 * order, and a scene without that root yields an empty track.
 */
#include "run/stage/StageLayout.h"

#include "engine/scene/World.h"

std::vector<Ref<Object>> StageLayout::TrackPoints()
{
    std::vector<Ref<Object>> points;
    if (const Object* root = World::FindWithTag(WayPointRootTag))
        for (const auto& point : root->Children())
            points.emplace_back(*point);
    return points;
}

Object& StageLayout::FindOrMakeHolder(std::string_view name)
{
    Object* holder = World::Find(name);
    return holder ? *holder : Object::Create(std::string(name), World::Find(WorldRoot));
}
