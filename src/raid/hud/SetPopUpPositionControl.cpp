/*
 * Hands the target to the base with a fixed offset, 156 across and 101 up.
 */
#include "raid/hud/SetPopUpPositionControl.h"

#include "engine/scene/DefineComponent.h"

DEFINE_COMPONENT(SetPopUpPositionControl)

void SetPopUpPositionControl::SetTarget(Object& target)
{
    Base::SetTarget(target, {156, 101, 0});
}
