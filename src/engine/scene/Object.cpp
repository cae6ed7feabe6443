/*
 * Keeps the scene tree and two things that each object derives from those above it: whether it is
 * active, and its world transform. Changes to a flag or a parent go through RefreshActive, which
 * runs hooks only if the outcome differs from before. Changes of place only mark the subtree as
 * moved, and the transform is worked out when next asked for. Since hooks can call back into the
 * tree, links and flags are set before they run.
 */
#include "engine/scene/Object.h"

#include "engine/core/ApplicationState.h"
#include "engine/core/ContentFaults.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

LayerMask LayerBit(std::string_view layer)
{
    static const PerApplication<std::vector<std::string>> names;
    // Names get bits in order of first use: the first gets 1, the second 2, the third 4. An
    // unknown name gives the list's size as its index.
    const auto index = std::ranges::find(*names, layer) - names->begin();
    // Stands before the name is added, so the list stops at 32 names. A 33rd gets no bit at all.
    if (index >= std::numeric_limits<LayerMask>::digits) {
        ContentFaults::Report("one layer too many", layer);
        return 0;
    }
    if (index == std::ssize(*names))
        names->emplace_back(layer);
    return LayerMask{1} << index;
}

Object::Object(std::string name) : name(std::move(name))
{
    SetLayer("Default");
}

Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent)
{
    Object& object = (parent ? *parent : World::Instance().SceneRoot()).AddChild(std::move(name));
    object.RefreshActive();
    return object;
}

void Object::SetLayer(std::string_view text)
{
    layer = text;
    layerBit = LayerBit(layer);
}

std::string Object::Path() const
{
    // Parent is null just below a root, so the root's own name is left out.
    return Parent() ? Parent()->Path() + "/" + name : name;
}

void Object::SetActive(bool flag)
{
    activeSelf = flag;
    RefreshActive();
}

void Object::SetParent(Object* newParent, bool keepWorldPosition)
{
    Object& owner = newParent ? *newParent : World::Instance().SceneRoot();
    // Checked before anything changes: below itself, the object would own itself and be cut off
    // from the tree.
    if (owner.IsWithin(*this))
        throw std::logic_error("cannot put " + Path() + " below itself");

    // Read while the old parent is still linked, since the world position depends on it.
    const Vec3 before = Position();
    owner.children.push_back(Detach());
    parent = &owner;
    MarkMoved();
    if (keepWorldPosition)
        SetPosition(before);
    // Comes last, so that hooks find the object in its final place.
    RefreshActive();
}

int Object::SiblingIndex() const
{
    // Reads the parent without a test, so it is not for a root.
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

Object* Object::Find(std::string_view path) const
{
    if (const std::size_t slash = path.find('/'); slash != std::string_view::npos) {
        // "a/b/c" looks for a, then for "b/c" below it. Only the nearest a is tried, even if it
        // has no b.
        const Object* first = Find(path.substr(0, slash));
        return first ? first->Find(path.substr(slash + 1)) : nullptr;
    }

    // Level by level, so that a window's own button wins over one of that name in a piece within it.
    std::vector<const Object*> queue{this};
    // By index, because the queue grows inside the loop and may move its elements.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children) {
            if (child->name == path)
                return child.get();
            if (!child->children.empty())
                queue.push_back(child.get());
        }
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Object::KeepAcrossScenes()
{
    SetParent(&World::Instance().PersistentRoot(), true);
}

void Object::Destroy()
{
    // The exchange lets only the first call queue the object.
    if (!std::exchange(doomed, true))
        World::Instance().QueueDestruction(*this);
}

void Object::DestroyChildren()
{
    // Destroy only queues the child; it is SetParent that shortens the list and lets the loop end.
    // Taking the last child spares shifting its siblings.
    while (!children.empty()) {
        Object& child = *children.back();
        child.Destroy();
        child.SetParent(&World::Instance().Limbo());
    }
}

void Object::SetLocalPosition(Vec3 place)
{
    position = place;
    MarkMoved();
}

void Object::SetLocalScale(Vec2 factors)
{
    scale = factors;
    MarkMoved();
}

void Object::SetLocalAngle(float degrees)
{
    angle = degrees;
    MarkMoved();
}

void Object::ResetTransform()
{
    position = Vec3(0);
    scale = Vec2(1);
    // Also marks the object as moved for the two lines above.
    SetLocalAngle(0);
}

Vec3 Object::Position() const
{
    // Must come before worldZ is read, as the same update refreshes both.
    const Vec2 origin = WorldTransform().origin;
    return {origin, worldZ};
}

void Object::SetPosition(Vec3 place)
{
    // This also brings the parent's worldZ up to date for the next line. With the parent at z 2, a
    // place at z 5 becomes a local z of 3.
    const Vec2 local = parent->WorldTransform().Inverse().Apply(Vec2(place));
    SetLocalPosition(Vec3(local, place.z - parent->worldZ));
}

void Object::SendMessage(std::string_view message, const std::string& argument)
{
    // OnMessage may add components or deactivate the object, so the size and the flag are read
    // anew at each step.
    for (std::size_t i = 0; active && i < components.size(); ++i)
        components[i]->OnMessage(message, argument);
}

Component& Object::Attach(std::unique_ptr<Component> component)
{
    Component& added = *components.emplace_back(std::move(component));
    // Set before the hooks run, so that they can reach their object.
    added.object = this;
    added.CreateIfDue();
    added.RefreshEnabled();
    return added;
}

Object& Object::AddChild(std::string childName)
{
    Object& child = *children.emplace_back(new Object(std::move(childName)));
    child.parent = this;
    // Replaces the "Default" that the constructor set.
    child.layer = layer;
    child.layerBit = layerBit;
    return child;
}

std::unique_ptr<Object> Object::Detach()
{
    ++World::Instance().revision;
    auto& siblings = std::exchange(parent, nullptr)->children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    // Taken out before the erase, which would otherwise delete this object. The caller must hold
    // on to the result and set a new parent.
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Object::RefreshActive()
{
    // Under an inactive parent, SetActive(true) changes nothing here and no hook runs.
    if (const bool flag = activeSelf && parent->active; flag != active)
        ChangeActive(flag);
}

void Object::ChangeActive(bool flag)
{
    // Flags first and hooks afterwards: a hook may change the tree, and each step below looks at the flags anew.
    World::Scratch affected = World::Instance().BorrowScratch();
    MarkActive(flag, *affected);
    if (flag) {
        // Children come first here, so that a component finds the widgets below it ready.
        for (Component* component : *affected)
            component->CreateIfDue();
    }
    for (Component* component : *affected)
        component->RefreshEnabled();
}

void Object::MarkActive(bool flag, std::vector<Component*>& affected)
{
    active = flag;
    // A child whose own flag is off is inactive either way, so its whole subtree is passed over.
    for (const auto& child : children)
        if (child->activeSelf)
            child->MarkActive(flag, affected);
    for (const auto& component : components) {
        affected.push_back(component.get());
        if (!flag)
            component->StopAllRoutines();
    }
}

void Object::MarkMoved()
{
    // An object that is marked already has no unmarked descendant.
    if (std::exchange(moved, true))
        return;
    for (const auto& child : children)
        child->MarkMoved();
}

void Object::UpdateWorldTransform() const
{
    world = Affine::From(Vec2(position), angle, scale);
    worldZ = position.z;
    if (parent) {
        // The object's own transform applies first, then the parent's.
        world = parent->WorldTransform() * world;
        worldZ += parent->worldZ;
    }
    // The parent's transform has been brought up to date by now, so no unmarked object lies below
    // a marked one. MarkMoved relies on that when it stops early.
    moved = false;
}
