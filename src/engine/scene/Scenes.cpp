/*
 * Load and UnloadUnusedAssets only note what is wanted and hand out copies of `requests`, which
 * share one flag. CarryOutRequests later swaps that operation for a fresh one, replaces the scene,
 * unloads assets and sets the flag, so requests made between two passes end together.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Assets.h"
#include "engine/core/ApplicationState.h"
#include "engine/core/ContentFaults.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <utility>

namespace {

struct SceneTemplate : Template {
    static constexpr std::string_view Extension = ".scene";
    static std::shared_ptr<SceneTemplate> Decode(Package& /*package*/, std::string_view /*name*/,
                                                 const std::string& bytes)
    {
        return std::make_shared<SceneTemplate>(Json::Parse(bytes));
    }

    using Template::Template;
};

} // namespace

Scenes& Scenes::Instance()
{
    return ApplicationState::Get<Scenes>();
}

AsyncOperation Scenes::Load(std::string name)
{
    // A second call before the pass overwrites the first: after "a" and then "b" only "b" is
    // loaded.
    nextName = std::move(name);
    return requests;
}

AsyncOperation Scenes::UnloadUnusedAssets()
{
    unloadRequested = true;
    return requests;
}

bool Scenes::Exists(const std::string& name) const
{
    return Assets::Instance().ReadBuiltIn(name + std::string(SceneTemplate::Extension)).has_value();
}

void Scenes::CarryOutRequests()
{
    if (nextName.empty() && !unloadRequested)
        return;

    // What the new scene asks for while it is created belongs to the next frame.
    const AsyncOperation finishing = std::exchange(requests, {});
    const bool unload = std::exchange(unloadRequested, false);
    if (!nextName.empty())
        Replace(std::exchange(nextName, {}));
    // Comes after the replacement, so that assets which only the old scene held can go in the same
    // pass.
    if (unload)
        Assets::Instance().UnloadUnused();
    *finishing.done = true;
}

void Scenes::Replace(const std::string& name)
{
    // Loaded before anything is destroyed, so that the early return leaves the running scene
    // whole.
    const auto scene = Assets::Instance().LoadBuiltIn<SceneTemplate>(name);
    if (!scene) {
        ContentFaults::Report("missing scene", name);
        return;
    }
    World& world = World::Instance();
    world.DestroyBelow(world.SceneRoot());
    Log::Info("scene {}", name);
    // Set before the copy is made, so that hooks which run during it already see the new name.
    activeName = name;
    Time::BeginScene();
    scene->InstantiateAsScene();
}
