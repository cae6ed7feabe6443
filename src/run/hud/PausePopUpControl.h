#pragma once

// Stops the game's time while it is open, and offers to give the run up and go back to the town.

#include "foundation/popups/MonoPopupBehaviour.h"
#include "gamestate/dungeon/DungeonController.h"

class PausePopUpControl : public MonoPopupBehaviour {
    COMPONENT(PausePopUpControl, MonoPopupBehaviour)

public:
    static constexpr std::string_view Path = "Prefab/ScenePrefab/InDungeon/UIPanelPausePopup";

    void ShowPopUp() const { SetActive(true); }
    void GoToLobbyButton();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSuccessCallback(const EndGameResPacket& obj);

    Ref<Button> exitButton;
    OptionalRef<Button> cheatClearButton;
    Ref<Object> loadingObject;
    DungeonController dungeonController;
};
