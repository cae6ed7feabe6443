/*
 * An entity takes a slot in a shared table, and a handle remembers the slot's index and
 * generation, so destroying the entity or reusing its slot makes older handles read as null.
 */
#include "engine/core/Ref.h"

#include <stdexcept>
#include <string>

constinit std::vector<Entity::Slot> Entity::slots;
constinit std::vector<std::uint32_t> Entity::freeSlots;

Entity::Entity()
{
    if (freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
    slots[slot].entity = this;
}

Entity::~Entity()
{
    slots[slot].entity = nullptr;
    // A handle made at generation 1 stops matching once this reads 2, even after a new entity has
    // moved into the slot.
    ++slots[slot].generation;
    freeSlots.push_back(slot);
}

Handle::Handle(const Entity* entity)
{
    if (entity) {
        slot = entity->slot;
        generation = Entity::slots[slot].generation;
    }
}

Entity& Handle::Require(const char* context) const
{
    Entity* entity = Get();
    if (!entity)
        throw std::logic_error(std::string("use of a null Ref to ") + context);
    return *entity;
}
