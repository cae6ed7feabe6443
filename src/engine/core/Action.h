#pragma once

// Callbacks that are safe to keep: an empty Action does nothing, and one made by Component::Bind is skipped once its
// component is gone. Listeners is a list of them that may be changed while it is being told.

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// A callable tied to the life of an object or component; Component::Bind makes one.
template <class Function>
struct Bound {
    Handle owner;
    Function function;
};

template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<F, Action> && std::is_invocable_v<F&, Args...>) Action(F callable)
        : function(std::make_shared<Function>(std::move(callable)))
    {}

    template <class F>
    requires std::is_invocable_v<F&, Args...> Action(Bound<F> bound) : Action(std::move(bound.function))
    {
        owner = bound.owner;
    }

    void operator()(Args... args) const
    {
        // The copy keeps the function alive if it overwrites this very Action.
        if (const auto running = function; running && !owner.IsExpired())
            (*running)(std::forward<Args>(args)...);
    }

    // Whether calling it would do anything.
    explicit operator bool() const { return function && !owner.IsExpired(); }
    const Entity* Owner() const { return owner.Get(); }
    // Copies of one Action are equal; two made from the same function are not.
    bool operator==(const Action& other) const { return function == other.function; }

private:
    using Function = std::function<void(Args...)>;

    std::shared_ptr<const Function> function;
    Handle owner;
};

template <class... Args>
class Listeners {
public:
    using Listener = Action<Args...>;

    void Add(Listener listener)
    {
        Keep([](const Listener&) { return true; }).push_back(std::move(listener));
    }
    // Makes this the only listener.
    void Set(Listener listener)
    {
        Clear();
        Add(std::move(listener));
    }
    void Remove(const Listener& listener)
    {
        Keep([&](const Listener& each) { return each != listener; });
    }
    // Removes every listener that this component bound.
    void Remove(const Entity& owner)
    {
        Keep([&](const Listener& each) { return each.Owner() != &owner; });
    }
    void Clear() { list.reset(); }
    bool IsEmpty() const { return !list || list->empty(); }

    // Tells those who are listening now, in the order in which they were added.
    void operator()(Args... args) const
    {
        if (const auto snapshot = list)
            for (const Listener& listener : *snapshot)
                listener(args...);
    }

private:
    using List = std::vector<Listener>;

    // Every change makes a new list, which is what lets a walk keep the old one without copying it.
    template <class Predicate>
    List& Keep(Predicate keep)
    {
        auto kept = std::make_shared<List>();
        if (list)
            for (const Listener& each : *list)
                if (each && keep(each))
                    kept->push_back(each);
        list = kept;
        return *kept;
    }

    std::shared_ptr<const List> list;
};
