/*
 * Keeps the object trees and, for each phase, a list of the components to call. An enabled
 * component that has not started waits in `pendingStarts`; RunPendingStarts moves it to the phase
 * lists. Disabling only nulls its entries, so a walk in progress keeps its indices, and RunPhase
 * closes the gaps before its next walk. Destruction is queued in `doomed` and carried out later,
 * hooks before freeing.
 */
#include "engine/scene/World.h"

#include "engine/core/ApplicationState.h"
#include "engine/scene/ComponentType.h"

namespace {

// Depth first, an object before its children. An inactive object hides everything below it, and
// the given parent itself is not tested.
template <class Predicate>
Object* FindBelow(const Object& parent, Predicate matches)
{
    for (const auto& child : parent.Children()) {
        if (!child->IsActiveSelf())
            continue;
        if (Object* found = matches(*child) ? child.get() : FindBelow(*child, matches))
            return found;
    }
    return nullptr;
}

template <class Predicate>
Object* FindFirst(Predicate matches)
{
    Object* found = FindBelow(World::Instance().SceneRoot(), matches);
    return found ? found : FindBelow(World::Instance().PersistentRoot(), matches);
}

} // namespace

World& World::Instance()
{
    return ApplicationState::Get<World>();
}

World::World() : sceneRoot(new Object("")), persistentRoot(new Object("")), limbo(new Object(""))
{
    sceneRoot->active = true;
    persistentRoot->active = true;
}

Object* World::Find(std::string_view name)
{
    return FindFirst([name](const Object& object) { return object.Name() == name; });
}

Object* World::FindWithTag(std::string_view tag)
{
    return FindFirst([tag](const Object& object) { return object.Tag() == tag; });
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag)
{
    std::vector<Object*> all;
    FindFirst([&](Object& object) {
        if (object.Tag() == tag)
            all.push_back(&object);
        // Never a match, so the search goes on through both trees.
        return false;
    });
    return all;
}

void World::ReturnScratch::operator()(std::vector<Component*>* list) const
{
    // Clearing keeps the capacity, which is what makes reuse free of allocation.
    list->clear();
    Instance().scratchLists.emplace_back(list);
}

World::Scratch World::BorrowScratch()
{
    if (scratchLists.empty())
        scratchLists.push_back(std::make_unique<std::vector<Component*>>());
    // The list leaves the pool while it is lent, so nested borrowers get different ones.
    Scratch list(scratchLists.back().release());
    scratchLists.pop_back();
    return list;
}

void World::Enlist(Component& component)
{
    ++revision;
    component.enableOrder = ++enableCount;
    if (component.started)
        EnlistForPhases(component);
    else
        pendingStarts.emplace_back(component);
}

void World::EnlistForPhases(Component& component)
{
    for (std::size_t phase = 0; phase < PhaseCount; ++phase) {
        if (component.Type().phases[phase]) {
            // The place lets Delist find the entry without a search.
            component.listed[phase] = static_cast<std::uint32_t>(phases[phase].size());
            phases[phase].push_back(&component);
        }
    }
}

// Delisting B from [A, B, C] leaves [A, null, C], and C keeps place 2; the next RunPhase makes it
// [A, C] and gives C place 1. A component still waiting for its start has no places, and
// RunPendingStarts passes it over because it is not live.
void World::Delist(Component& component)
{
    ++revision;
    for (std::size_t phase = 0; phase < PhaseCount; ++phase)
        if (const auto place = std::exchange(component.listed[phase], Component::Unlisted);
            place != Component::Unlisted)
            phases[phase][place] = nullptr;
}

void World::RunPendingStarts()
{
    // What an OnStart enables starts in this same pass.
    for (std::size_t i = 0; i < pendingStarts.size(); ++i) {
        Component* component = pendingStarts[i].Get();
        // One that was disabled and enabled again before its start is queued twice; the flag lets
        // only the first entry through. If it is not live, the flag stays unset and a later
        // enabling queues it again.
        if (component && component->live && !std::exchange(component->started, true)) {
            // Listed before the hook, so that an OnStart which disables its own component finds
            // entries to remove.
            EnlistForPhases(*component);
            component->OnStart();
        }
    }
    pendingStarts.clear();
}

void World::RunPhase(Phase phase)
{
    // Indexed by the phase's number, so the order must match the enumerators of Phase.
    static constexpr std::array Hooks{&Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnAnimate,
                                      &Component::OnLateUpdate};
    const auto index = static_cast<std::size_t>(phase);
    std::vector<Component*>& list = phases[index];

    if (std::erase(list, nullptr) > 0)
        for (std::uint32_t place = 0; place < list.size(); ++place)
            list[place]->listed[index] = place;

    // What is enabled during the walk has its turn in the next one.
    for (std::size_t i = 0, count = list.size(); i < count; ++i)
        if (Component* component = list[i])
            (component->*Hooks[index])();
}

void World::QueueDestruction(Object& object)
{
    doomed.emplace_back(object);
}

void World::CarryOutDestruction()
{
    // All are told before any is freed, so that an OnDestroy can still use the others that are going.
    for (std::size_t i = 0; i < doomed.size(); ++i)
        if (Object* object = doomed[i].Get())
            object->SetActive(false);
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (Object* object = doomed[i].Get()) {
            // Repeated because a hook may have switched the object on again, or an OnDestroy may
            // have queued it after the first loop.
            object->SetActive(false);
            for (Component* component : object->GetAllInChildren<Component>(Search::All))
                if (std::exchange(component->created, false))
                    component->OnDestroy();
        }
    }

    // Freeing can release callbacks whose destructors doom more; those go in the next round.
    for (const Ref<Object>& each : std::exchange(doomed, {})) {
        // Looked up afresh, since freeing an ancestor may already have freed this one.
        if (Object* object = each.Get()) {
            object->SetActive(false);
            object->Detach().reset();
        }
    }
}

void World::DestroyBelow(Object& root)
{
    // Repeats because an OnDestroy may put new objects under the same root.
    while (!root.children.empty()) {
        for (const auto& child : root.children)
            child->Destroy();
        CarryOutDestruction();
    }
}

void World::Clear()
{
    // An OnDestroy may make a singleton anew.
    while (sceneRoot->ChildCount() + persistentRoot->ChildCount() + limbo->ChildCount() > 0)
        for (Object* root : {sceneRoot.get(), persistentRoot.get(), limbo.get()})
            DestroyBelow(*root);
}
