#include "run/hud/PausePopUpControl.h"

#include "engine/core/Time.h"
#include "engine/scene/DefineComponent.h"
#include "foundation/scenes/MVSceneManager.h"
#include "gamestate/dungeon/IngameDungeonContoller.h"
#include "run/stage/StageManager.h"

DEFINE_COMPONENT(PausePopUpControl, exitButton, cheatClearButton, loadingObject)

void PausePopUpControl::OnCreate()
{
    Base::OnCreate();
    exitButton->onClick.Add(Bind(&PausePopUpControl::GoToLobbyButton));
    if (cheatClearButton)
        cheatClearButton->SetActive(false);
}

void PausePopUpControl::OnEnable()
{
    Base::OnEnable();
    Time::SetScale(0);
    loadingObject->SetActive(false);
}

void PausePopUpControl::OnDisable()
{
    Time::SetScale(1);
}

void PausePopUpControl::GoToLobbyButton()
{
    StageManager& manager = StageManager::Instance();
    // A result is on its way already, and the server takes only one.
    if (manager.m_GameMode == StageManager::GameMode::End)
        return Hide();
    loadingObject->SetActive(true);
    // The server knows nothing of a raid, and nobody need have logged in for one.
    if (manager.m_GameMode == StageManager::GameMode::Raid)
        return MVSceneManager::Instance().RestartGameGoMainTitle();
    // Time may run again before the town is loaded, and the cart must neither win nor lose then.
    manager.EndGame();
    dungeonController.EndGame(DungeonController::Lost, Bind(&PausePopUpControl::OnSuccessCallback));
}

void PausePopUpControl::OnSuccessCallback(const EndGameResPacket& /*obj*/)
{
    IngameDungeonContoller::ExcuteLastAction();
    MVSceneManager::Instance().ChangeScene(MVSceneManager::TownScene);
}
