#include "engine/ui/Panel.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Interface.h"

DEFINE_COMPONENT(Panel, depth, alpha, clip)

void Panel::OnEnable()
{
    Interface::Instance().panels.push_back(this);
}

void Panel::OnDisable()
{
    std::erase(Interface::Instance().panels, this);
}
