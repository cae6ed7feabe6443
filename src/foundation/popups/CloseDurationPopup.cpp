/*
 * Counts duration in game time, so a time scale of 0 holds the popup open.
 */
#include "foundation/popups/CloseDurationPopup.h"

#include "engine/scene/DefineComponent.h"

DEFINE_COMPONENT(CloseDurationPopup, duration)

Routine CloseDurationPopup::CloseLater()
{
    co_await Seconds(duration);
    Hide();
}
