#pragma once

// Finds what the Ref fields of one object's components point to, while a template is being copied.

#include "engine/scene/Object.h"

#include <string_view>
#include <vector>

class Json;

class Binder {
public:
    // Picks from an object what the field can hold: the object itself or one of its components.
    using Pick = Entity* (*)(Object&);

    explicit Binder(Object& object) : object(object) {}

    // Both throw JsonError when a field that must be bound cannot be.
    Entity* One(std::string_view field, const Json* given, Pick pick, bool optional) const;
    std::vector<Entity*> Many(std::string_view field, const Json* given, Pick pick) const;

private:
    Entity* Named(std::string_view path, Pick pick) const;

    Object& object;
};
