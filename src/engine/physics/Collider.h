#pragma once

// An area of the world that can be touched; its object owns it, and its tag and layer are the object's. It pushes
// nothing. A contact is reported when at least one of the two colliders belongs to a TriggerBody.

#include "engine/scene/Component.h"

class TriggerBody;

class Collider : public Component {
    COMPONENT(Collider, Component)

public:
    const std::string& Tag() const { return GetObject().Tag(); }
    // Whether, at the last fixed step, it was in contact with a collider on one of those layers that is still on.
    bool IsTouchingLayers(LayerMask layers) const;

    // In its object's own frame.
    virtual Rect LocalArea() const = 0;
    Rect WorldBounds() const { return GetObject().WorldTransform().Apply(LocalArea()); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    // The layers that it can touch; all when empty.
    std::vector<std::string> touches;
    LayerMask touchMask = 0;
    Ref<TriggerBody> body;
    std::size_t place = 0;
    std::optional<int> proxy;
};

class BoxCollider final : public Collider {
    COMPONENT(BoxCollider, Collider)

public:
    Rect LocalArea() const override { return {offset - size * 0.5F, offset + size * 0.5F}; }

    Vec2 size{1};
    Vec2 offset{0};
};

// Makes its object listen: the colliders on it and below it report their contacts to the OnTrigger hooks of this
// object's components, once for each pair of colliders. They find it when they are enabled.
class TriggerBody final : public Component {
    COMPONENT(TriggerBody, Component)
};
