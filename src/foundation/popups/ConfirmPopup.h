#pragma once

// A popup that asks before something is done. Its button of agreement does what the opener gave and then closes it;
// the close button and the back key close it with nothing done. The opener gives the deed at every opening.

#include "foundation/popups/MonoPopupBehaviour.h"

class ConfirmPopup : public MonoPopupBehaviour {
    COMPONENT(ConfirmPopup, MonoPopupBehaviour)

protected:
    // For OnCreate.
    void AgreeBy(Button& button);
    // For the popup's SetInfo.
    void SetDeed(Action<> deed) { agreed = std::move(deed); }

private:
    void Agree();

    Action<> agreed;
};
