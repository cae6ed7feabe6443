#include "run/hud/HpBar.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Slider.h"

DEFINE_COMPONENT(HpBar)

void HpBar::SetProgress(float val) const
{
    if (auto* slider = Get<Slider>())
        slider->SetValue(val);
}
