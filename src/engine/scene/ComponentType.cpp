/*
 * Keeps one map from a class's short name to its ComponentType, which the constructor fills and
 * Find reads.
 */
#include "engine/scene/ComponentType.h"

#include <map>

namespace {

std::map<std::string_view, const ComponentType*>& Registry()
{
    // Made on first use, because the constructors that fill it run during static initialization,
    // in no fixed order between source files.
    static std::map<std::string_view, const ComponentType*> types;
    return types;
}

} // namespace

ComponentType::ComponentType(std::string_view name, const ComponentType* base, Factory make, Phases phases)
    : name(name.substr(name.rfind(':') + 1)), base(base), make(make), phases(phases)
{
    // Of two types with the same short name, emplace keeps the first.
    Registry().emplace(this->name, this);
}

const ComponentType* ComponentType::Find(std::string_view name)
{
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}
