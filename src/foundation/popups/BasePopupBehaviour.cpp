/*
 * Stops game time when the popup is enabled and starts it again when it is disabled.
 */
#include "foundation/popups/BasePopupBehaviour.h"

#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"
#include "engine/ui/Tween.h"

DEFINE_COMPONENT(BasePopupBehaviour)

void BasePopupBehaviour::Show(Action<> disableCallback)
{
    OnDisableCallback = std::move(disableCallback);
    Show();
}

bool BasePopupBehaviour::OnBackPressed()
{
    Hide();
    return true;
}

void BasePopupBehaviour::OnEnable()
{
    if (auto* tweenScale = Get<TweenScale>())
        tweenScale->Restart();
    Time::SetScale(0);
}

void BasePopupBehaviour::OnDisable()
{
    // Runs before the time scale is set, so a scale set by the callback does not last.
    OnDisableCallback();
    Time::SetScale(1);
}
