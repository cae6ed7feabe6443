#pragma once

// Finds and reports the contacts of the running application's colliders, once every fixed step. Only the few colliders
// that listen are kept in Box2D's tree; the others are merely held against it, so moving them costs nothing.

#include "engine/physics/Collider.h"

#include <memory>
#include <utility>
#include <vector>

class b2DynamicTree;

class Physics {
public:
    static Physics& Instance();
    Physics();
    ~Physics();

    // All contacts are found before the first is reported: ends first, then beginnings and stays. A collider that was
    // switched off ends its contacts even if it is on again by now; one that was destroyed ends them unreported.
    void Step();

private:
    friend class Collider;

    struct Contact {
        Ref<Collider> listener;
        Ref<Collider> other;
        // The colliders' enable orders, which sort contacts the same way in every run and change when one is switched
        // off and on.
        std::pair<std::uint64_t, std::uint64_t> key;

        bool IsIntact() const;
        bool operator<(const Contact& contact) const { return key < contact.key; }
    };
    struct Query;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    bool IsTouching(const Collider& collider, LayerMask layers) const;

    void FindContacts();
    void TestPair(Collider& listener, Collider& other);
    static void Report(const Contact& contact, void (Component::*hook)(Collider&));

    std::unique_ptr<b2DynamicTree> tree;
    std::vector<Collider*> colliders;
    std::vector<Collider*> listeners;
    std::vector<Contact> contacts;
    std::vector<Contact> earlierContacts;
};
