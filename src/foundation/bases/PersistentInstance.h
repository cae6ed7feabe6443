#pragma once

#include "engine/core/ApplicationState.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

// The Instance() of a component that there is one of: the one already known, or else one in the loaded scene, or else a
// new one on an object named after its class. Its object survives scene changes from then on.
template <class T>
T& PersistentInstance()
{
    struct Known {
        Ref<T> instanceRef;
    };
    Ref<T>& instanceRef = ApplicationState::Get<Known>().instanceRef;
    if (!instanceRef) {
        T* found = World::FindComponent<T>();
        instanceRef = found ? found : &Object::Create(std::string(T::StaticType.name)).template Add<T>();
        instanceRef->GetObject().KeepAcrossScenes();
    }
    return *instanceRef;
}
