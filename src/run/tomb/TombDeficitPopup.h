#pragma once

// Offers a player without a ticket to pay for the chosen floor with crystals. The run's start command takes them.

#include "foundation/popups/MonoPopupBehaviour.h"

class Label;

class TombDeficitPopup : public MonoPopupBehaviour {
    COMPONENT(TombDeficitPopup, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/TombRob/UITombDeficitPopUp";

    void SetInfo();
    void StartGameWithCrystal();

    void OnStart() override { SetInfo(); }

private:
    void ClearInfo();

    Ref<Label> crystalLabel;
    Ref<Button> buyButton;
};
