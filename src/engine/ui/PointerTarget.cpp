/*
 * Widens the object's area by the margin on every side, so a margin of 10 makes 40 by 40 into 60
 * by 60.
 */
#include "engine/ui/PointerTarget.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Widget.h"

DEFINE_COMPONENT(PointerTarget, margin)

Rect PointerTarget::HitArea() const
{
    const Rect area = AreaOf(GetObject());
    return {area.min - margin, area.max + margin};
}
