/*
 * Keeps actions queued by scene name until a root component starts in that scene, then runs them.
 */
#include "foundation/scenes/BaseSceneBehaviour.h"

#include "engine/core/ApplicationState.h"
#include "engine/scene/DefineComponent.h"
#include "engine/scene/Scenes.h"

namespace {
const PerApplication<StringMap<Listeners<>>> onStartCallback;
}

DEFINE_COMPONENT(BaseSceneBehaviour)

void BaseSceneBehaviour::AddStartAction(const std::string& sceneName, Action<> action)
{
    (*onStartCallback)[sceneName].Add(std::move(action));
}

void BaseSceneBehaviour::OnStart()
{
    activeScene = Scenes::Instance().ActiveName();
    // Taken out before running, so an action queued meanwhile waits for the scene's next start.
    if (const auto queued = onStartCallback->extract(activeScene))
        queued.mapped()();
}
