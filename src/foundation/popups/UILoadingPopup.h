#pragma once

// Covers everything while the game waits for the network. Only whoever opened it can close it.

#include "foundation/popups/MonoPopupBehaviour.h"

class UILoadingPopup : public MonoPopupBehaviour {
    COMPONENT(UILoadingPopup, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/Common/UILoadingPopup";

    bool OnBackPressed() override { return false; }

protected:
    // Over the alerts, which wait for it.
    int Lift() const override { return 10 * OverAlerts; }
};
