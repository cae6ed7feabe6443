/*
 * Calls the listeners in place of the base class's press handling.
 */
#include "foundation/widgets/UIButtonEx.h"

#include "engine/scene/DefineComponent.h"

DEFINE_COMPONENT(UIButtonEx)

void UIButtonEx::OnPress(bool isPressed)
{
    (isPressed ? onPressed : onReleased)();
}
