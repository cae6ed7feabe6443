#pragma once

// What the engine knows of a component class: its name in templates, how to make one, and which per-frame hooks it has.
// DEFINE_COMPONENT makes one for each class, and they list themselves before main runs.

#include "engine/scene/Component.h"

#include <bitset>
#include <memory>
#include <string_view>

class Binder;
class Json;

struct ComponentType {
    using Factory = std::unique_ptr<Component> (*)();
    using Phases = std::bitset<PhaseCount>;

    // The name is taken without its namespace.
    ComponentType(std::string_view name, const ComponentType* base, Factory make, Phases phases);

    static const ComponentType* Find(std::string_view name);
    bool IsA(const ComponentType& other) const { return this == &other || (base && base->IsA(other)); }

    std::string_view name;
    const ComponentType* base;
    // Null for a class that cannot stand in a template.
    Factory make;
    Phases phases;
};

// One named field of a component.
struct Field {
    struct Operations {
        // Sets the field from what the template says, if it says anything. Throws JsonError.
        void (*bind)(void* data, std::string_view name, const Json* given, const Binder& binder);
        // The objects or components that a Ref or a list of Refs holds.
        std::vector<Entity*> (*targets)(const void* data);
        // A plain value as JSON; null for anything else.
        Json (*value)(const void* data);
    };

    std::string_view name;
    void* data;
    const Operations* operations;
};
