#include "foundation/popups/ConfirmPopup.h"

#include "engine/scene/DefineComponent.h"

DEFINE_COMPONENT(ConfirmPopup)

void ConfirmPopup::AgreeBy(Button& button)
{
    button.onClick.Add(Bind(&ConfirmPopup::Agree));
}

void ConfirmPopup::Agree()
{
    agreed();
    Hide();
}
