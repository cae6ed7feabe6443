#pragma once

// A popup that asks before something is done. Its button of agreement does what the opener gave and then closes it;
// the close button and the back key close it with nothing done. The opener gives the deed at every opening.

#include "foundation/popups/MonoPopupBehaviour.h"

class ConfirmPopup : public MonoPopupBehaviour {
    COMPONENT(ConfirmPopup, MonoPopupBehaviour)

protected:
    // For the popup's SetInfo.
    void SetDeed(Action<> deed) { agreed = std::move(deed); }
    // For the handler of the button of agreement.
    void Agree();

private:
    Action<> agreed;
};
