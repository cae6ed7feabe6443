/*
 * Turns a target's world position into a place in the frame of the widget's parent, and puts the
 * widget there again in every late update while it has a target.
 */
#include "run/hud/WorldFollower.h"

#include "engine/render/Camera.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/UIRoot.h"

DEFINE_COMPONENT(WorldFollower, m_Target, m_Offset)

Vec2 WorldFollower::PlaceOver(const Object& widget, const Object& target)
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return widget.LocalPosition();
    const Vec2 point = UIRoot::FromWorld(*camera, target.Position());
    return widget.Parent() ? widget.Parent()->WorldTransform().Inverse().Apply(point) : point;
}

void WorldFollower::SetTarget(Object& target, Vec3 offset)
{
    m_Target = target;
    m_Offset = offset;
    // Placed at once rather than at the next late update, so that it does not linger at its old
    // place.
    Follow();
}

void WorldFollower::Follow() const
{
    if (m_Target)
        GetObject().SetLocalPosition(Vec3(Snap(PlaceOver(GetObject(), *m_Target) + Vec2(m_Offset)), 0));
}
