/*
 * Turns resource paths into loaded assets and into objects that are used again. Instantiate loads
 * the template, takes a free object made from the same path or makes a new one, then places and
 * activates it. Destroy switches an object off and hangs it under the persistent root, and the
 * next Instantiate for that path can find it there. UnLoadAll drops the root, the cached resources
 * and the lists of objects together, while opened packages stay known.
 */
#include "foundation/resources/MVResource.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/ApplicationState.h"
#include "engine/core/ContentFaults.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/scene/DefineComponent.h"
#include "foundation/popups/MonoPopupBehaviour.h"
#include "foundation/updater/DLCBuilder.h"

#include <algorithm>

namespace {

struct Pools {
    Ref<MVResource> instance;
    StringMap<std::shared_ptr<Asset>> resourcePool;
    // By the path that they were made from, oldest first.
    StringMap<std::vector<Ref<Object>>> objectPool;
};

const PerApplication<Pools> pools;
// Unlike the pools above, it outlives the scene. The engine owns the packages.
const PerApplication<StringMap<Package*>> bundlePool;

// Reads entries until one fails, so a whole package is read in full. OpenPackage remembers what it
// opened and so pays for this only once per name.
bool IsWhole(const Package& package)
{
    return std::ranges::all_of(package.Entries(),
                               [&](const std::string& entry) { return package.Read(entry).has_value(); });
}

bool IsFree(const Object& object, const Object* newParent)
{
    // A row switched on under a hidden list is active itself but not in the scene. IsActive alone
    // would hand that same row out twice while the list is being filled.
    if (object.IsActive() || object.IsDoomed())
        return false;
    // The rows that a hidden list has just been given are not free for that same list.
    return !newParent || !(newParent->IsWithin(object) || (object.IsActiveSelf() && object.Parent() == newParent));
}

Object* FindFree(std::string_view path, const Object* newParent)
{
    if (const auto made = pools->objectPool.find(path); made != pools->objectPool.end())
        for (const Ref<Object>& object : made->second)
            if (object && IsFree(*object, newParent))
                return object.Get();
    return nullptr;
}

Object* MakeNew(const Template& source, std::string_view path, Object* parent)
{
    // Made inactive, so that Instantiate can place it before it is switched on.
    Object* object = source.InstantiateInactive(parent);
    if (object) {
        object->SetName(std::string(path));
        std::vector<Ref<Object>>& made = pools->objectPool[std::string(path)];
        // Objects destroyed in the meantime leave null references, which would otherwise pile up
        // in the list.
        std::erase(made, nullptr);
        made.emplace_back(object);
    }
    return object;
}

// The engine starts a component once in its life, but a popup builds itself at every use.
Routine StartAgain(Ref<MonoPopupBehaviour> popup)
{
    // Remembers which opening this is. If the popup is closed and opened again before the frame
    // ends, the number differs and only the routine of the latest opening calls OnStart.
    const std::uint64_t opening = popup->EnableOrder();
    co_await EndOfFrame();
    if (popup && popup->IsActiveAndEnabled() && popup->EnableOrder() == opening)
        popup->OnStart();
}

} // namespace

DEFINE_COMPONENT(MVResource)

MVResource& MVResource::Instance()
{
    // Also true after UnLoadAll, which clears the reference, so the next use makes a new root.
    if (!pools->instance) {
        pools->instance = Object::Create("MVResource").Add<MVResource>();
        pools->instance->GetObject().KeepAcrossScenes();
    }
    return *pools->instance;
}

StringMap<std::shared_ptr<Asset>>& MVResource::ResourcePool()
{
    return pools->resourcePool;
}

void MVResource::ReportMissing(std::string_view fileName)
{
    ContentFaults::Report("missing resource", fileName);
}

void MVResource::Reject(Object& withoutComponent)
{
    // MakeNew named the object after its path, so the report tells which template lacks the
    // component.
    ContentFaults::Report("template without its component", withoutComponent.Name());
    Destroy(withoutComponent);
}

Package* MVResource::OpenPackage(std::string_view bundleName)
{
    if (const auto known = bundlePool->find(bundleName); known != bundlePool->end())
        return known->second;

    // The file name is lowered, but the pool keeps the name as given: "Lobby" opens
    // "android/lobby" and is remembered as "Lobby".
    const std::string name = std::string(PackageFolder) + "/" + ToLower(bundleName);
    Package* package = Assets::Instance().OpenPackage(Platform::Instance().dataFolder / name);
    // A failure is not remembered, so the next call tries again.
    if (package)
        bundlePool->emplace(bundleName, package);
    else
        ContentFaults::Report("missing package", name);
    // What is whole of a damaged package still serves until the next start.
    if (!package || !IsWhole(*package))
        DLCBuilder::DiscardDownload(name);
    return package;
}

std::shared_ptr<AudioClip> MVResource::LoadSound(std::string_view fileName)
{
    const bool isEffect = fileName.find("Effect") != std::string_view::npos;
    // "Sound/Effect/Click" is the asset "Click" of the package "effect"; "Sound/Bgm/Town" is the
    // asset "Town" of the package "town".
    const std::string package = isEffect ? "effect" : ToLower(LastSegment(fileName));
    // Until the first update is complete, buttons are silent through no fault of the content.
    if (!Files::Exists(Platform::Instance().dataFolder / PackageFolder / package) &&
        DLCBuilder::ReadFromJson(DLCBuilder::LogPath()).Version() == 0)
        return nullptr;
    return Load<AudioClip>(package, fileName);
}

Object* MVResource::Instantiate(Object* parent, std::string_view path, bool isBundle)
{
    const std::shared_ptr<Template> source = Load(path, isBundle);
    if (!source)
        return nullptr;
    Object* const reused = FindFree(path, parent);
    Object* const object = reused ? reused : MakeNew(*source, path, parent);
    if (!object)
        return nullptr;

    if (parent) {
        // A reused row may still be switched on under its hidden parent. Without this it would
        // wake under the new parent before its transform and layer are set.
        object->SetActive(false);
        object->SetParent(parent);
        object->ResetTransform();
        object->SetLayer(parent->Layer());
    }
    object->SetActive(true);

    // A popup that has not started yet gets its first OnStart from the engine; calling it here too
    // would build it twice.
    if (reused)
        for (MonoPopupBehaviour* popup : object->GetAllInChildren<MonoPopupBehaviour>())
            if (popup->HasStarted())
                Instance().StartRoutine(StartAgain(popup));
    return object;
}

void MVResource::Destroy(Object& obj)
{
    // An object that is already being destroyed is switched off but not parked.
    obj.SetActive(false);
    if (!obj.IsDoomed())
        obj.SetParent(&Instance().GetObject());
}

void MVResource::DestroyChildren(Object& trans)
{
    // Collected first, because Destroy moves each child to another parent and so changes the list
    // being walked.
    std::vector<Object*> shown;
    for (const auto& child : trans.Children())
        if (child->IsActiveSelf())
            shown.push_back(child.get());
    for (Object* child : shown)
        Destroy(*child);
}

void MVResource::GabageClean()
{
    for (auto& [path, made] : pools->objectPool) {
        // The test also does the destroying: an inactive object is destroyed and loses its entry,
        // an active one keeps both.
        std::erase_if(made, [](const Ref<Object>& object) {
            if (object && !object->IsActive())
                object->Destroy();
            return !object || object->IsDoomed();
        });
    }
}

void MVResource::UnLoadAll()
{
    // The parked objects go with the root they hang under. Those still in the scene are only
    // forgotten.
    if (pools->instance)
        pools->instance->GetObject().Destroy();
    *pools = {};
}
