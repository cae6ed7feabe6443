#pragma once

// The scene tree owns every object and component. Everything else holds a Ref, which reads as null once its target has
// been destroyed.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

// What a Ref can point to: the common base of objects and components. Main thread only.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

protected:
    Entity();

private:
    friend class Handle;

    struct Slot {
        Entity* entity = nullptr;
        std::uint32_t generation = 1;
    };

    // Outlives every application, so that a Ref kept beyond one still reads as null.
    static std::vector<Slot> slots;
    static std::vector<std::uint32_t> freeSlots;

    std::uint32_t slot;
};

// A Ref without its type.
class Handle {
public:
    Handle() = default;
    explicit Handle(const Entity* entity);

    Entity* Get() const
    {
        if (generation == 0)
            return nullptr;
        const Entity::Slot& found = Entity::slots[slot];
        return found.generation == generation ? found.entity : nullptr;
    }
    // Whether it pointed to something that has since been destroyed.
    bool IsExpired() const { return generation != 0 && !Get(); }

    // Throws std::logic_error for a null handle: using one is a fault of the program.
    Entity& Require(const char* context) const;

private:
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle(target) {}
    Ref(T& target) : handle(&target) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.Get())
    {}

    T* Get() const { return static_cast<T*>(handle.Get()); }
    T& operator*() const { return static_cast<T&>(handle.Require(typeid(T).name())); }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return handle.Get() != nullptr; }
    bool operator==(const Ref& other) const { return handle.Get() == other.handle.Get(); }

private:
    Handle handle;
};

// A component's field that its template may leave unbound.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};
