/*
 * Lists the panel with the Interface while it is enabled; the Interface holds bare pointers, so
 * OnDisable must run before the panel goes.
 */
#include "engine/ui/Panel.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Interface.h"

DEFINE_COMPONENT(Panel, depth, alpha, clip)

void Panel::OnEnable()
{
    Interface::Instance().Enable(*this);
}

void Panel::OnDisable()
{
    Interface::Instance().Disable(*this);
}
