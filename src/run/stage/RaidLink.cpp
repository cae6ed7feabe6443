/*
 * Finds the raid's component by its interface, with a new search on each call.
 */
#include "run/stage/RaidLink.h"

#include "engine/scene/DefineComponent.h"
#include "engine/scene/World.h"

DEFINE_COMPONENT(RaidBoss)

RaidLink* RaidLink::Find()
{
    return World::FindComponent<RaidLink>();
}
