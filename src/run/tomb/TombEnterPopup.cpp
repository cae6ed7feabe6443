/*
 * Shows one floor's data and leads from the start button to the run. OnGameStart goes straight to
 * EnterTomb with a tomb artifact equipped and otherwise only after the player confirms. EnterTomb
 * then records the floor and either changes the scene or opens the crystal offer.
 */
#include "run/tomb/TombEnterPopup.h"

#include "engine/scene/DefineComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/popups/Alerts.h"
#include "foundation/scenes/MVSceneManager.h"
#include "gamestate/artifacts/ArtifactController.h"
#include "gamestate/dungeon/IngameDungeonContoller.h"
#include "gamestate/inventory/InventoryManager.h"
#include "run/tomb/TombDeficitPopup.h"

DEFINE_COMPONENT(TombEnterPopup, gameStartBtn, labelStageName, labelFloor, labelEnergy, labelRewardCount, spriteReward,
                 objCheck, idNum)

void TombEnterPopup::SetInfo(const TombMapUIData& data)
{
    idNum = data.tombID;
    labelStageName->SetText(TextOf(data.tombName));
    labelFloor->SetText(ToText(data.tombNum));
    spriteReward->SetSprite(data.rewardSpriteName);
    labelRewardCount->SetText(ToText(data.rewardCount));
    labelEnergy->SetText(ToText(data.tombTicket));
    objCheck->SetActive(data.isClear);
}

void TombEnterPopup::OnGameStart()
{
    PlaySoundCloseButton();
    if (ArtifactController().IsEquipTomb())
        EnterTomb();
    else
        ShowConfirm(AlertPath::BasicPopUp, "TOMB_ARTIFACT_EMPTY", {}, Bind(&TombEnterPopup::EnterTomb));
}

void TombEnterPopup::EnterTomb()
{
    // The id is 0 until SetInfo has supplied a floor, and then there is nothing to enter.
    if (idNum == 0)
        return;
    // Both values are set before the ticket check because TombDeficitPopup changes to the same
    // scene without setting them itself.
    IngameDungeonContoller::SetGameType(InGameType::Tomb);
    IngameDungeonContoller::SetSelectedDungeonID(idNum);
    if (InventoryManager::Instance().ThombTicket().Count() > 0)
        MVSceneManager::Instance().ChangeScene(MVSceneManager::DungeonScene);
    else
        Create(TombDeficitPopup::Path);
}

void TombEnterPopup::OnCreate()
{
    Base::OnCreate();
    gameStartBtn->onClick.Set(Bind(&TombEnterPopup::OnGameStart));
}
