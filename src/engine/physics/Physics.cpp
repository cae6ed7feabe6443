/*
 * Each step rebuilds the sorted list of contacts and compares it with the previous step's to tell
 * ends, beginnings and stays apart. Colliders with a body are listeners and have a proxy in the
 * tree; every enabled collider near them is then queried against that tree. Candidate pairs pass
 * layer, bounds and exact shape tests before they become contacts. Hooks may switch colliders on
 * or off during reporting, because Add and Remove leave the contact lists alone.
 */
#include "engine/physics/Physics.h"

#include "engine/core/ApplicationState.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>

namespace {

b2AABB ToBox2D(const Rect& rect)
{
    return {{rect.min.x, rect.min.y}, {rect.max.x, rect.max.y}};
}

// Only the corners are filled in, which is all that an overlap test reads.
b2PolygonShape WorldShape(const Collider& collider)
{
    // The corners are transformed one by one, so a rotated box keeps its true outline, unlike
    // WorldBounds.
    const auto [min, max] = collider.LocalArea();
    b2PolygonShape shape;
    // Box2D gives polygons a thin skin by default, which would count near misses as overlaps.
    shape.m_radius = 0;
    for (const Vec2 corner : {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)}) {
        const Vec2 point = collider.GetObject().WorldTransform().Apply(corner);
        shape.m_vertices[shape.m_count++].Set(point.x, point.y);
    }
    return shape;
}

bool Overlap(const Collider& first, const Collider& second)
{
    const b2PolygonShape firstShape = WorldShape(first);
    const b2PolygonShape secondShape = WorldShape(second);
    const b2Transform identity({0, 0}, b2Rot(0));
    return b2TestOverlap(&firstShape, 0, &secondShape, 0, identity, identity);
}

} // namespace

struct Physics::Query {
    Physics& physics;
    Collider& other;

    bool QueryCallback(int proxy) const
    {
        // The tree holds only listeners, so the proxy's collider is the listening side.
        physics.TestPair(*static_cast<Collider*>(physics.tree->GetUserData(proxy)), other);
        return true;
    }
};

// The key is compared because a collider that was switched off and on again has a new enable
// order, and so is no longer the one that made this contact.
bool Physics::Contact::IsIntact() const
{
    return listener && other && listener->IsActiveAndEnabled() && other->IsActiveAndEnabled() &&
           key == std::pair(listener->EnableOrder(), other->EnableOrder());
}

Physics& Physics::Instance()
{
    return ApplicationState::Get<Physics>();
}

Physics::Physics() : tree(std::make_unique<b2DynamicTree>()) {}

Physics::~Physics() = default;

void Physics::Step()
{
    // FindContacts clears the list it fills, so the swap keeps the last step's contacts and reuses
    // the older storage.
    std::swap(contacts, earlierContacts);
    FindContacts();

    // If a collider's enable order goes from 9 to 12, key (4, 9) is missing from the new list and
    // ends, while (4, 12) begins.
    for (const Contact& contact : earlierContacts)
        if (!std::binary_search(contacts.begin(), contacts.end(), contact))
            Report(contact, &Component::OnTriggerExit);

    // An older contact that is no longer intact stays in the list untouched, so that the next step
    // reports its end. A new one loses its other side instead, which makes Report skip that end.
    for (Contact& contact : contacts) {
        const bool isNew = !std::binary_search(earlierContacts.begin(), earlierContacts.end(), contact);
        // An earlier hook may have switched either side off; what never began must not end.
        if (contact.IsIntact())
            Report(contact, isNew ? &Component::OnTriggerEnter : &Component::OnTriggerStay);
        else if (isNew)
            contact.other = nullptr;
    }
}

void Physics::Add(Collider& collider)
{
    collider.place = colliders.size();
    colliders.push_back(&collider);
    if (collider.body) {
        collider.proxy = tree->CreateProxy(ToBox2D(collider.WorldBounds()), &collider);
        listeners.push_back(&collider);
    }
}

void Physics::Remove(Collider& collider)
{
    // Removes in constant time by moving the last collider into the gap; its place must be updated
    // too. Removing the last one itself also works.
    colliders.back()->place = collider.place;
    colliders[collider.place] = colliders.back();
    colliders.pop_back();
    if (const auto proxy = std::exchange(collider.proxy, std::nullopt)) {
        tree->DestroyProxy(*proxy);
        std::erase(listeners, &collider);
    }
}

bool Physics::IsTouching(const Collider& collider, LayerMask layers) const
{
    return std::ranges::any_of(contacts, [&](const Contact& contact) {
        const Collider* listener = contact.listener.Get();
        const Collider* other = contact.other.Get();
        return (listener == &collider || other == &collider) && contact.IsIntact() &&
               ((listener == &collider ? other : listener)->GetObject().LayerFlag() & layers) != 0;
    });
}

void Physics::FindContacts()
{
    contacts.clear();
    if (listeners.empty())
        return;

    // The union of all listeners' bounds lets colliders far from every listener skip the tree
    // query.
    Rect reach = listeners.front()->WorldBounds();
    for (const Collider* listener : listeners) {
        const Rect bounds = listener->WorldBounds();
        // A collider is a listener exactly while it has a proxy, which the check cannot see.
        tree->MoveProxy(*listener->proxy, ToBox2D(bounds), {0, 0}); // NOLINT(bugprone-unchecked-optional-access)
        reach = reach.Union(bounds);
    }
    for (Collider* collider : colliders) {
        if (const Rect bounds = collider->WorldBounds(); bounds.Overlaps(reach)) {
            Query query{*this, *collider};
            tree->Query(&query, ToBox2D(bounds));
        }
    }
    // Step's binary searches need this order, and it makes the reporting order independent of the
    // tree's.
    std::sort(contacts.begin(), contacts.end());
}

void Physics::TestPair(Collider& listener, Collider& other)
{
    // Colliders of the same body never touch, which also rules out a collider meeting itself. Both
    // masks must agree. Two listeners with different bodies are found once from each side, so each
    // body gets its own report.
    const bool mayTouch = listener.body != other.body && (listener.touchMask & other.GetObject().LayerFlag()) != 0 &&
                          (other.touchMask & listener.GetObject().LayerFlag()) != 0;
    // The tree stores enlarged boxes, so the current bounds are tested first, and the costlier
    // shape test runs only if they overlap.
    if (mayTouch && listener.WorldBounds().Overlaps(other.WorldBounds()) && Overlap(listener, other))
        contacts.push_back({listener, other, {listener.EnableOrder(), other.EnableOrder()}});
}

void Physics::Report(const Contact& contact, void (Component::*hook)(Collider&))
{
    // A reference is empty once its collider or body is destroyed, or after Step has cleared it.
    if (!contact.listener || !contact.other || !contact.listener->body)
        return;
    // By index, since a hook may add a component. Nothing is freed before the end of the frame.
    const auto& components = contact.listener->body->GetObject().Components();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (Component& component = *components[i]; component.IsActiveAndEnabled())
            (component.*hook)(*contact.other);
}
