/*
 * Compares the button's state with the last one seen on each update, and touches the label only
 * when they differ.
 */
#include "foundation/widgets/MVButtonLabel.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

DEFINE_COMPONENT(MVButtonLabel, button)

void MVButtonLabel::OnUpdate()
{
    // buttonState starts as true, so a button that is enabled from the start leaves the label's
    // colour alone.
    if (button->IsEnabled() == buttonState)
        return;
    buttonState = button->IsEnabled();
    if (auto* label = Get<Label>())
        label->SetColor(buttonState ? button->NormalColor() : button->DisabledColor());
}
