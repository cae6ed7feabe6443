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
    loadingObject->SetActive(true);
    // The server knows nothing of a raid, and nobody need have logged in for one.
    if (StageManager::Instance().m_GameMode == StageManager::GameMode::Raid)
        return MVSceneManager::Instance().RestartGameGoMainTitle();
    dungeonController.EndGame(DungeonController::Lost, Bind(&PausePopUpControl::OnSuccessCallback));
}

void PausePopUpControl::OnSuccessCallback(const EndGameResPacket& /*obj*/)
{
    // Time runs again for the few frames until the town is loaded, in which the cart must not win.
    StageManager::Instance().EndGame();
    IngameDungeonContoller::ExcuteLastAction();
    MVSceneManager::Instance().ChangeScene(MVSceneManager::TownScene);
}
