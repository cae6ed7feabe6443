/*
 * Finds the application's CorvMgr, or creates it on first use, and remembers the reference; an
 * empty reference starts the search again.
 */
#include "corv/CorvMgr.h"

#include "engine/core/ApplicationState.h"
#include "engine/scene/DefineComponent.h"
#include "engine/scene/World.h"

namespace {
const PerApplication<Ref<CorvMgr>> _instance;
}

DEFINE_COMPONENT(CorvMgr)

CorvMgr& CorvMgr::GetInstance()
{
    Ref<CorvMgr>& instance = *_instance;
    if (!instance)
        instance = World::FindComponent<CorvMgr>();
    if (!instance)
        instance = &Object::Create("CorvMgr").Add<CorvMgr>();
    return *instance;
}
