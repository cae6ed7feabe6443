#pragma once

// The scene tree of the running application: the objects of the loaded scene and those that survive scene changes. It
// runs the components' per-frame hooks and carries out destruction.

#include "engine/scene/Component.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

class World {
public:
    static World& Instance();
    World();

    // The searches look at active objects only, the scene's before the persistent ones.
    static Object* Find(std::string_view name);
    static Object* FindWithTag(std::string_view tag);
    static std::vector<Object*> FindAllWithTag(std::string_view tag);

    template <class T>
    static T* FindComponent()
    {
        T* found = Instance().sceneRoot->GetInChildren<T>();
        return found ? found : Instance().persistentRoot->GetInChildren<T>();
    }

    template <class T>
    static std::vector<T*> FindAllComponents()
    {
        std::vector<T*> all = Instance().sceneRoot->GetAllInChildren<T>();
        for (T* persistent : Instance().persistentRoot->GetAllInChildren<T>())
            all.push_back(persistent);
        return all;
    }

    // The unseen parents of the top objects.
    Object& SceneRoot() const { return *sceneRoot; }
    Object& PersistentRoot() const { return *persistentRoot; }

    // Changes whenever a component is enabled or disabled, or an object leaves its place in the tree.
    std::uint64_t Revision() const { return revision; }

private:
    friend class Application;
    friend class Component;
    friend class Object;
    friend class Scenes;

    // A list that keeps its memory between uses, so that showing and hiding objects allocates nothing.
    struct ReturnScratch {
        void operator()(std::vector<Component*>* list) const;
    };
    using Scratch = std::unique_ptr<std::vector<Component*>, ReturnScratch>;
    Scratch BorrowScratch();

    // The inactive parent of what DestroyChildren took out of the tree.
    Object& Limbo() const { return *limbo; }

    void Enlist(Component& component);
    void Delist(Component& component);
    void EnlistForPhases(Component& component);
    void RunPendingStarts();
    void RunPhase(Phase phase);

    void QueueDestruction(Object& object);
    void CarryOutDestruction();
    void DestroyBelow(Object& root);
    void Clear();

    std::unique_ptr<Object> sceneRoot;
    std::unique_ptr<Object> persistentRoot;
    std::unique_ptr<Object> limbo;

    // A component that leaves becomes a null entry until its list is next walked.
    std::array<std::vector<Component*>, PhaseCount> phases;
    std::vector<Ref<Component>> pendingStarts;
    std::vector<Ref<Object>> doomed;
    std::vector<std::unique_ptr<std::vector<Component*>>> scratchLists;
    std::uint64_t enableCount = 0;
    std::uint64_t revision = 0;
};
