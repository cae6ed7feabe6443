#include "foundation/popups/UILoadingPopup.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Panel.h"

DEFINE_COMPONENT(UILoadingPopup)

void UILoadingPopup::OnStart()
{
    constexpr int DepthOverAlerts = 10000;
    if (auto* panel = Get<Panel>())
        panel->SetDepth(panel->Depth() + DepthOverAlerts);
}
