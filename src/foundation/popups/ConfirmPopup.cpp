/*
 * Runs the deed first and hides afterwards, so the popup is still open meanwhile.
 */
#include "foundation/popups/ConfirmPopup.h"

#include "engine/scene/DefineComponent.h"

DEFINE_COMPONENT(ConfirmPopup)

void ConfirmPopup::Agree()
{
    agreed();
    Hide();
}
