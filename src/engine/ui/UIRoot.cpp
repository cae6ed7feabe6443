/*
 * Keeps hold of the panel at the top of the interface, and finds or makes one when it is asked
 * for.
 */
#include "engine/ui/UIRoot.h"

#include "engine/core/ApplicationState.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/DefineComponent.h"
#include "engine/scene/World.h"

DEFINE_COMPONENT(UIRoot)

namespace {
const PerApplication<Ref<UIRoot>> current;
} // namespace

UIRoot& UIRoot::Instance()
{
    // A remembered root that has become inactive is searched for again; only when that finds none
    // is a new one made.
    if (!*current || !(*current)->GetObject().IsActive())
        *current = World::FindComponent<UIRoot>();
    if (!*current) {
        Object& object = Object::Create("UIRoot");
        object.SetSize(ScreenSize);
        object.SetLayer("UI");
        *current = object.Add<UIRoot>();
    }
    return **current;
}

Vec2 UIRoot::FromWorld(const Camera& camera, Vec3 point)
{
    return camera.WorldToScreen(Vec2(point));
}
