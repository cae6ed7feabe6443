/*
 * Enabling a collider resolves its layer mask and its listening body before registering it with
 * Physics.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/DefineComponent.h"

DEFINE_COMPONENT(Collider, touches)
DEFINE_COMPONENT(BoxCollider, size, offset)
DEFINE_COMPONENT(TriggerBody)

bool Collider::IsTouchingLayers(LayerMask layers) const
{
    return Physics::Instance().IsTouching(*this, layers);
}

void Collider::OnEnable()
{
    touchMask = touches.empty() ? ~LayerMask{0} : 0;
    for (const std::string& layer : touches)
        touchMask |= LayerBit(layer);
    // Must precede Add, which makes the collider a listener only if this is set.
    body = GetObject().GetInParents<TriggerBody>();
    Physics::Instance().Add(*this);
}

void Collider::OnDisable()
{
    Physics::Instance().Remove(*this);
}
