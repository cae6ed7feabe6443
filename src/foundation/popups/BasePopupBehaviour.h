#pragma once

// A popup that lives in its scene and is shown and hidden in place, outside the popup stack. The game stands still
// while it is shown.

#include "engine/scene/Component.h"

class BasePopupBehaviour : public Component {
    COMPONENT(BasePopupBehaviour, Component)

public:
    virtual void Show() { SetActive(true); }
    // The callback runs whenever the popup is hidden from now on.
    virtual void Show(Action<> disableCallback);
    virtual void Hide() { SetActive(false); }
    bool IsShow() const { return GetObject().IsActiveSelf(); }

    virtual bool OnBackPressed();

    void OnEnable() override;
    void OnDisable() override;

private:
    Action<> OnDisableCallback;
};
