#pragma once

// The rules of the tomb. After the choice of a door it has a button that leads on to the map; as the map's help it has
// none.

#include "foundation/popups/MonoPopupBehaviour.h"

class TombHelpPopup : public MonoPopupBehaviour {
    COMPONENT(TombHelpPopup, MonoPopupBehaviour)

public:
    static constexpr std::string_view EntryPath = "Prefab/ScenePrefab/TombRob/UIDifficultyNoticePopUp";
    static constexpr std::string_view HelpPath = "Prefab/ScenePrefab/TombRob/UIDifficultyNoticeNbtPopUp";

    void OnBtnEnter();

    void OnCreate() override;

private:
    OptionalRef<Button> enterBtn;
};
