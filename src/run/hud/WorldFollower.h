#pragma once

// The base of the widgets that stay over an object of the world, such as the cart's bar. Its object owns it.

#include "engine/scene/Component.h"

class WorldFollower : public Component {
    COMPONENT(WorldFollower, Component)

public:
    // The local position that puts the widget over the target, as the main camera shows it.
    static Vec2 PlaceOver(const Object& widget, const Object& target);

    // The offset is in interface units.
    void SetTarget(Object& target, Vec3 offset);
    void Hide() const { SetActive(false); }

    void OnLateUpdate() override { Follow(); }

protected:
    // Keeps it on whole units, where it is sharp.
    virtual Vec2 Snap(Vec2 place) const = 0;

private:
    void Follow() const;

    OptionalRef<Object> m_Target;
    Vec3 m_Offset{0};
};
